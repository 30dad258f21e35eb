/*
 * Runs HttpClient against small servers on this machine and checks what it sends, what it accepts
 * and what it refuses. Each test gets an address from serve() or redirectTo(), starts a request,
 * and lets outcome() turn the event loop until the reply is there. Client and servers share one
 * thread, so nothing is answered unless that loop runs. Whatever the servers read gathers in one
 * buffer, which the tests inspect afterwards.
 */
#include "platform/http_client.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>

using namespace testing;

namespace {

const QByteArray success = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

struct Http : Test {
    /// Gives every request the same raw answer; with an empty one it stays silent.
    QString serve(const QByteArray& answer, QTcpServer* server = new QTcpServer) {
        // The fixture's parent object takes ownership, so callers can pass a new server and forget
        // it. The port is left to the system, which is why the address is built after listen().
        server->setParent(&servers);
        server->listen(QHostAddress::LocalHost);
        QObject::connect(server, &QTcpServer::pendingConnectionAvailable, [=, this] {
            QTcpSocket* socket = server->nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [=, this] {
                received += socket->readAll();
                // A form may arrive in several pieces, so a POST is answered only once "last=" is
                // in the buffer; a test that posts must therefore send a field of that name. The
                // buffer spans all connections of a test.
                if (!answer.isEmpty() && (received.startsWith("GET") || received.contains("last=")))
                    socket->write(answer), socket->disconnectFromHost();
            });
        });
        return "http://127.0.0.1:" + QString::number(server->serverPort());
    }

    QString redirectTo(const QString& target) {
        return serve("HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + target.toLatin1() +
                     "\r\n\r\n");
    }

    static HttpReply outcome(const Future<HttpReply>& reply) {
        while (!reply.ready())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return reply.value();
    }

    // Members are destroyed from the last to the first: the client goes before the servers, and
    // the servers before the buffer that their handlers write to.
    QByteArray received;
    QObject servers;
    HttpClient http;
};

} // namespace

TEST_F(Http, PostsTheFormInOrderEscapedOnceAndLeavesTheQueryAlone) {
    // The value is escaped as it stands, so "%2B a&b" becomes "%252B%20a%26b", while the "%2B"
    // already in the address stays. The line break inside the header value is dropped, which keeps
    // "X: 2" from becoming a header of its own.
    const HttpReply reply = outcome(http.post(serve(success) + "/p?uid=%2B91",
                                              {{"uid", "%2B a&b"}, {"last", "é"}}, {{"check", "1\r\nX: 2"}}));
    EXPECT_EQ(reply.body, "ok");
    EXPECT_THAT(received, AllOf(HasText("POST /p?uid=%2B91 "), HasText("check: 1X: 2\r\n"),
                                HasText("\r\n\r\nuid=%252B%20a%26b&last=%C3%A9")));
    EXPECT_EQ(http.inFlight(), 0);
}

TEST_F(Http, EveryBadAnswerIsAnError) {
    http.setSilenceLimit(std::chrono::milliseconds(300));
    // In turn: a server error, a status without content, a body of 2 bytes where 50 were
    // announced, silence, and a body of 20 MiB. The silent one ends through the limit of 300 ms
    // set above.
    for (const QByteArray& answer :
         QByteArrayList{"HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\n{}", "HTTP/1.1 304 Same\r\n\r\n",
                        "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{}", "",
                        "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(20 << 20, ' ')})
        EXPECT_FALSE(outcome(http.get(serve(answer))).ok()) << answer.left(40).toStdString();
    EXPECT_EQ(outcome(http.get("http://127.0.0.1:1")).error, HttpClient::cannotConnect);
}

TEST_F(Http, AServiceIsReachedInPlainTextOnLoopbackOnlyRedirectsIncluded) {
    // 0.0.0.0 leads to this machine without being a loopback address.
    const QString local = serve(success);
    const QString elsewhere = QString(local).replace("127.0.0.1", "0.0.0.0");
    EXPECT_TRUE(outcome(http.get(redirectTo(local))).ok());
    EXPECT_TRUE(outcome(http.getMedia(redirectTo(elsewhere))).ok());
    for (const QString& url : {elsewhere, redirectTo(elsewhere), QString()})
        EXPECT_FALSE(outcome(http.get(url)).ok()) << url.toStdString();
    for (const QString& url :
         {QString("file:///etc/passwd"), QString("data:,x"), redirectTo("file:///etc/passwd")})
        EXPECT_FALSE(outcome(http.getMedia(url)).ok()) << url.toStdString();
}

TEST_F(Http, ACertificateThatNobodyVouchesForIsRefused) {
    QProcess openssl;
    // Key and certificate both go to standard output, so the one byte array holds both PEM blocks,
    // and QSslCertificate and QSslKey each read their own.
    openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=localhost -addext "
                         "subjectAltName=IP:127.0.0.1 -keyout - -out -");
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray credentials = openssl.readAllStandardOutput();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(credentials));
    tls.setPrivateKey(QSslKey(credentials, QSsl::Rsa));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto* server = new QSslServer;
    server->setSslConfiguration(tls);
    const QString url = serve(success, server).replace("http:", "https:");

    EXPECT_FALSE(outcome(http.get(url)).ok());
    EXPECT_EQ(received, "");

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(tls.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    // A new client is made after the default configuration has changed. The check on it is an
    // EXPECT, which does not return on failure, so the usual configuration is put back for later
    // tests either way.
    HttpClient fresh;
    EXPECT_EQ(outcome(fresh.get(url)).body, "ok");
    QSslConfiguration::setDefaultConfiguration(usual);
}
