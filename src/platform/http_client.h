#pragma once

#include "engine/routine.h"

#include <QObject>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;

struct HttpReply {
    /// Empty on success; set for a transport failure and for an error status alike.
    QString error;
    QByteArray body;

    bool ok() const { return error.isEmpty(); }
    QString text() const { return QString::fromUtf8(body); }
};

/// Form fields or headers, in the order in which they are sent. The client escapes form values.
using HttpFields = QList<std::pair<QString, QString>>;

/// `const HttpReply reply = co_await http.get(url);` A url's query is sent as given, so escape its values.
class HttpClient : public QObject {
    Q_OBJECT

public:
    static constexpr const char* cannotConnect = "Cannot connect to destination host";

    HttpClient();
    ~HttpClient() override;

    /// To a service: over HTTPS, or over plain HTTP on this machine only, redirects included.
    Future<HttpReply> get(const QString& url);
    Future<HttpReply> post(const QString& url, const HttpFields& form, const HttpFields& headers = {});
    /// A picture or video link: HTTP or HTTPS.
    Future<HttpReply> getMedia(const QString& url);

    static bool isServiceAddress(const QUrl& url);
    static bool isMediaLink(const QUrl& url);
    static QString escape(const QString& value);

    int inFlight() const { return inFlight_; }
    /// How long a transfer may deliver nothing.
    void setSilenceLimit(std::chrono::milliseconds limit) { silenceLimit_ = limit; }

signals:
    void sending(const QUrl& url);

private:
    using Policy = bool (*)(const QUrl&);
    Future<HttpReply> send(const QString& url, Policy allowed, const std::optional<QByteArray>& body = {},
                           const HttpFields& headers = {});

    std::unique_ptr<QNetworkAccessManager> network_;
    std::chrono::milliseconds silenceLimit_ = std::chrono::seconds(30);
    int inFlight_ = 0;
};
