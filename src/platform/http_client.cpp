/*
 * Sends HTTP requests and turns each outcome into an HttpReply whose error is empty only for a 2xx
 * status. The public calls differ in the address policy they pass to send(), which applies it to
 * the first address and again to each redirect. Signal handlers later resolve the future that
 * send() has returned, and inFlight_ counts the transfers between those two points.
 */
#include "platform/http_client.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr qint64 largestReply = qint64(16) << 20;

QString errorOf(const QNetworkReply& reply) {
    switch (reply.error()) {
    case QNetworkReply::NoError: {
        const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Integer division accepts 200 to 299; a 304, for instance, becomes an error.
        return status / 100 == 2 ? QString() : QStringLiteral("HTTP status %1").arg(status);
    }
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return HttpClient::cannotConnect;
    default:
        // Qt's own text would repeat the address, and with it whatever the query holds.
        return QStringLiteral("Transfer failed (%1)").arg(int(reply.error()));
    }
}

} // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    if (!network_)
        return;
    // The replies are children of the manager, which is destroyed while this object's connections
    // still stand. Without the disconnect, a signal from a dying reply could run the handlers set
    // in send() on a half-destroyed client.
    for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>())
        reply->disconnect(this);
}

bool HttpClient::isMediaLink(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

bool HttpClient::isServiceAddress(const QUrl& url) {
    return isMediaLink(url) &&
           (url.scheme() == "https" || url.host() == "localhost" || QHostAddress(url.host()).isLoopback());
}

QString HttpClient::escape(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

Future<HttpReply> HttpClient::get(const QString& url) {
    return send(url, isServiceAddress);
}

Future<HttpReply> HttpClient::getMedia(const QString& url) {
    return send(url, isMediaLink);
}

Future<HttpReply> HttpClient::post(const QString& url, const HttpFields& form, const HttpFields& headers) {
    QStringList pairs;
    for (const auto& [name, value] : form)
        pairs.append(escape(name) + '=' + escape(value));
    return send(url, isServiceAddress, pairs.join('&').toLatin1(), headers);
}

Future<HttpReply> HttpClient::send(const QString& url, Policy allowed, const std::optional<QByteArray>& body,
                                   const HttpFields& headers) {
    Future<HttpReply> result;
    QNetworkRequest request{QUrl(url)};
    if (!allowed(request.url())) {
        // The future is already resolved when the caller gets it, and nothing is sent.
        result.resolve({"Address not allowed", {}});
        return result;
    }
    request.setTransferTimeout(int(silenceLimit_.count()));
    request.setMaximumRedirectsAllowed(8);
    // Under this policy a redirect waits until redirectAllowed is emitted, which gives the handler
    // below its chance to check the target.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    if (body)
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // A line break would end the header early, so both of its characters are removed from the
    // value.
    for (const auto& [name, value] : headers)
        request.setRawHeader(name.toLatin1(), value.toUtf8().replace('\r', "").replace('\n', ""));

    emit sending(request.url());
    if (!network_) // made late: it loads the TLS library, which the first frame can do without
        network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply = body ? network_->post(request, *body) : network_->get(request);
    ++inFlight_;
    connect(reply, &QNetworkReply::redirected, this, [reply, allowed](const QUrl& target) {
        if (allowed(target))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply] {
        // Nothing is read before the end, so the bytes available are the whole body so far. The
        // abort is queued because it emits finished, which should not happen inside the reply's
        // own readyRead.
        if (reply->bytesAvailable() > largestReply)
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, result] {
        // Checks the size again, since a reply can pass the limit and finish before the queued
        // abort runs.
        const QString error = reply->bytesAvailable() > largestReply ? "Reply too large" : errorOf(*reply);
        result.resolve({error, error.isEmpty() ? reply->readAll() : QByteArray()});
        --inFlight_;
        reply->disconnect(this);
        reply->deleteLater();
    });
    return result;
}

#include "moc_http_client.cpp"
