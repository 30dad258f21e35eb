/*
 * Builds service addresses as values: each added parameter gives a longer copy, and text() joins
 * base, path and query.
 */
#include "backend/network/endpoints.h"

#include "app/settings.h"
#include "backend/network/network_manager.h"

ServiceUrl ServiceUrl::with(const char* key, const QString& value) const {
    ServiceUrl longer = *this;
    // The first parameter gets a question mark and later ones an ampersand, as in ?uid=7&page=2.
    longer.query_ += (query_.isEmpty() ? '?' : '&') + QString(key) + '=' + HttpClient::escape(value);
    return longer;
}

ServiceUrl ServiceUrl::forPlayer(const QString& playerId) const {
    // Decoded first because with() escapes the value, and an id that is already encoded would
    // otherwise be escaped twice.
    return with("uid", QUrl::fromPercentEncoding(playerId.toUtf8()));
}

ServiceUrl ServiceUrl::forPlayer() const {
    return forPlayer(CNetworkManager::playerId());
}

QString ServiceUrl::text() const {
    const Settings& settings = Settings::current();
    const QString bases[] = {settings.promo, settings.profile, settings.score};
    // service_ is the index, so the order of bases must match its values.
    return bases[service_] + path_ + query_;
}
