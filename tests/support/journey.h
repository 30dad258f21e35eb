#pragma once

#include "driver/driver.h"
#include "support/printers.h"
#include "support/test_services.h"

#include <QTemporaryDir>

/// The real app, scenes and HTTP client, in a data folder of its own, operated as a user would.
class Journey : public testing::Test {
protected:
    /// Starts the app, or starts it again with the same data folder and the same services.
    void launch(const QStringList& options = {});
    void close() { driver_.reset(); }

    /// What the app talks to. It can be prepared before the launch.
    TestServices& services() { return services_; }
    Driver& driver() { return *driver_; }
    SimulatedPhone& phone() { return driver_->phone(); }
    QString dataPath(const QString& name = {}) const { return data_.filePath(name); }

    /// Runs a command of marlox-drive; a refusal ends the test.
    QJsonObject run(const QString& command);
    /// Frames that wait for the requests in flight, so that a journey does not depend on the machine's speed.
    void step(int frames = 1);
    /// Steps until the condition holds; 20 s of game time without that end the test.
    void waitUntil(const std::function<bool()>& condition, const QString& what = "a condition");
    void waitForState(const QString& key);
    /// Until the page is shown and its entry clip is over.
    void waitForPage(const QString& key);
    /// Waits for the control, taps it, and steps one frame.
    void tap(const QString& name, int index = 0);
    void back();

    /// Fills in the registration page and sends it.
    void registerAs(const QString& number = "9876543210", const QString& name = "Asha Rider");
    /// Launches the app, registers when it asks for that, and touches to start.
    void reachLobby(const QStringList& options = {});

    static QString state() { return Driver::state(); }
    static QStringList pages() { return Driver::pages(); }
    static bool showing(const QString& pageKey) { return pages().contains(pageKey); }
    QStringList texts() { return driver_->texts(); }
    /// The names of the reachable, enabled controls.
    QStringList controls();
    /// The names of the analytics events sent so far, over all launches.
    QStringList analyticsEvents() const;

private:
    [[noreturn]] void abandon(const QString& problem);

    QTemporaryDir data_;
    TestServices services_;
    std::unique_ptr<Driver> driver_;
};
