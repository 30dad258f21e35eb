/*
 * Draws one-time codes, asks the service to send them, and finally turns the entered number into
 * the stored player id. The code pages compare what is typed with LastOTP, so drawCode has to run
 * before them and registerLastNumber after a match.
 */
#include "backend/network/network_manager.h"

#include "core/shell/ui_manager.h"
#include "platform/pref_store.h"

#include <QRandomGenerator>

// The upper bound is exclusive, so codes run from 1111 to 9998 and have four digits without
// padding.
ServiceUrl CNetworkManager::drawCode(const QString& number) {
    LastMobileNumberEntered = number;
    // A secret: it must not follow the game's seed, and is kept nowhere but here.
    LastOTP = QString::number(QRandomGenerator::system()->bounded(1111, 9999));
    return Endpoint::otpurl.with("uid", number).with("uot", LastOTP);
}

// The number is taken by value because the coroutine can outlive the caller's string.
Routine CNetworkManager::GenerateOTP(QString number) {
    m_NetworkCallType = NetworkCallType::GetOTP_NO;
    const HttpReply reply = co_await get(drawCode(number));
    if (reply.ok())
        m_UIManager->HidePage(UIPage::INGAME_LOADING_PAGE);
    else
        showNoInternet();
}

Routine CNetworkManager::GenerateGameOTP(QString number) {
    const HttpReply reply = co_await get(drawCode(number).with("ugi", 100));
    if (!reply.ok())
        showNoInternet();
}

void CNetworkManager::registerLastNumber() {
    // A code is spent once its number is registered and cannot match a second time.
    LastOTP.clear();
    const QString id = HttpClient::escape(Encrypt(LastMobileNumberEntered));
    PrefStore::SetString("MobNumberEnter", LastMobileNumberEntered);
    PrefStore::SetString("PlayerID", id);
    PrefStore::SetString("PlayerID__2", id);
}
