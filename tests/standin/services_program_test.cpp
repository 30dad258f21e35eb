#include "backend/network/network_manager.h"
#include "standin/loopback.h"
#include "support/journey.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

using namespace testing;

namespace {

struct StandInProgram : Test {
    void start(QProcess& process, const QString& file, const QStringList& arguments) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The processes of a test share this temporary data folder, so a second call of the
        // program finds the running services, and the user's own data is left alone.
        environment.insert("XDG_DATA_HOME", home.path());
        process.setProcessEnvironment(environment);
        process.start(file, arguments);
    }

    int status(const QStringList& arguments) const {
        QProcess process;
        start(process, program, arguments);
        process.waitForFinished();
        return process.exitCode();
    }

    static QString nextLine(QProcess& process) {
        // Waits for a full line; if the process ends or nothing arrives in time, what has come so
        // far is returned.
        while (!process.canReadLine() && process.waitForReadyRead()) {
        }
        return process.readLine().trimmed();
    }

    /// With a shell in the app's place, which prints its options and waits for the end of its input.
    void launch(QProcess& process, const QStringList& options) const {
        QFile app(home.filePath("app"));
        app.open(QIODevice::WriteOnly);
        app.write("#!/bin/sh\necho \"$@\"\nread -r line\n");
        app.setPermissions(app.permissions() | QFile::ExeOwner);
        // Closed before the start, since Linux refuses to execute a file that is still open for
        // writing.
        app.close();
        start(process, MARLOX_LAUNCHER, QStringList{program, app.fileName()} + options);
    }

    const QString program = QCoreApplication::applicationDirPath() + "/marlox-services";
    QTemporaryDir home;
};

using TestServicesFaults = Journey;

// The name is taken by value, as the coroutine may outlive the caller's argument; the reply is a
// reference and must live until the routine ends.
Routine save(QString name, HttpReply& reply) {
    const HttpFields form{{"uid", "9"}, {"uso", R"({"Name":")" + name + "\"}"}};
    reply = co_await CNetworkManager::post(Endpoint::saveDRAVProfileURL, form);
}

} // namespace

TEST_F(StandInProgram, ServesTheAppThatItWasLaunchedWithAndEndsWithIt) {
    QProcess app;
    launch(app, {"--score", "https://score.example"});
    const QStringList options = nextLine(app).split(' ');
    // Option 3 is the value of --promo; the list below expects the same address for --profile.
    const QString address = options.value(3);
    ASSERT_THAT(options, ElementsAre("--last-winner-day", _, "--promo", HasText("http://127.0.0.1:"),
                                     "--profile", address, "--score", "https://score.example"));
    const auto get = [&](const char* target) {
        return standin::send(address.toStdString(), {"GET", target});
    };

    get("/getGameOtp?uid=9000000001&uot=4321");
    EXPECT_THAT(nextLine(app), AllOf(HasText("4321"), Not(HasText("9000000001"))));
    EXPECT_EQ(status({"confirm", "9000000001", "301"}), 0);
    EXPECT_THAT(get("/updateDRAVScanTasks?uid=9000000001&tid=301").body, HasSubstr(R"("error":"")"));
    EXPECT_EQ(status({"confirm", "9000000001", "201"}), 1);
    EXPECT_EQ(status({"--port", address.section(':', -1)}), 1);

    // The kill gives the process no chance to clean up, so the services must notice its end by
    // themselves and remove their note, within 20 seconds.
    app.kill();
    app.waitForFinished();
    const auto note = home.filePath("marlox-services/address");
    for (const QDeadlineTimer patience(20000); QFile::exists(note) && !patience.hasExpired();)
        QThread::msleep(5);
    EXPECT_FALSE(QFile::exists(note));
}

TEST_F(StandInProgram, IsNotLaunchedOverWhatTheSettingsFileSays) {
    QFile settings(home.filePath("settings"));
    settings.open(QIODevice::WriteOnly);
    settings.write(R"({"promo": "", "profile": "", "score": "", "last-winner-day": ""})");
    settings.close();
    QProcess app;
    launch(app, {"--settings=" + settings.fileName()});
    EXPECT_EQ(nextLine(app), "--settings=" + settings.fileName());
    app.closeWriteChannel();
    app.waitForFinished();
}

// The journeys' failure roads rest on these.
TEST_F(TestServicesFaults, EachFaultFailsTheRequestBeforeOrAfterItsEffect) {
    launch();
    CNetworkManager& client = *CNetworkManager::NetworkManager;
    int saves = 0;
    HttpReply reply;
    for (const Fault& fault : {Fault::refused(), Fault::dropped(), Fault::cutOff(), Fault::status()}) {
        for (const bool after : {false, true}) {
            const QString name = QString::number(++saves);
            services().failOnce("POST", after ? fault.afterEffect() : fault);
            client.StartRoutine(save(name, reply));
            step();
            EXPECT_FALSE(reply.ok()) << saves;
            EXPECT_EQ(reply.error == HttpClient::cannotConnect, fault.kind == Fault::Refused) << saves;
            // A fresh name per save tells the cases apart: save 1 fails before its effect and is
            // not stored, save 2 fails after it and is, and save 3 leaves "2" in place.
            EXPECT_EQ(services().profile("9")["Name"] == name, after) << saves;
            EXPECT_EQ(services().count("POST"), saves);
        }
    }

    const QString longName(20000, 'a');
    services().fail("POST", Fault::hold());
    client.StartRoutine(save(longName, reply));
    step(3);
    EXPECT_EQ(services().held(), 1);
    services().release();
    step();
    EXPECT_TRUE(reply.ok());
    EXPECT_TRUE(services().profile("9")["Name"] == longName);
}
