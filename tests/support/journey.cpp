/*
 * Drives the app frame by frame on behalf of a test. Commands go to the driver as text, and a
 * refused one throws with a dump of the screen. The waits step one frame at a time until their
 * condition holds, and the taps and the way to the lobby are built on them. The test class owns
 * the driver, so a launch has to come before the rest.
 */
#include "support/journey.h"

#include "core/shell/enum_name.h"
#include "core/shell/ui_manager.h"

#include <QJsonDocument>

void Journey::launch(const QStringList& options) {
    // The old app has to be gone before the new one is built; assignment alone would build the
    // second while the first still lives.
    close();
    driver_ = std::make_unique<Driver>(
        Settings::parse(QStringList{"--data", data_.path(), "--seed", "1"} + services_.options() + options));
}

void Journey::abandon(const QString& problem) {
    throw std::runtime_error(
        (problem + "\n" + QJsonDocument(driver_->look()).toJson(QJsonDocument::Compact)).toStdString());
}

QJsonObject Journey::run(const QString& command) {
    QJsonObject answer = driver_->execute(command);
    if (!answer.value("ok").toBool())
        abandon(command + ": " + answer.value("error").toString());
    return answer;
}

void Journey::step(int frames) {
    driver_->settle(frames, [this] { return services_.held(); });
}

void Journey::waitUntil(const std::function<bool()>& condition, const QString& what) {
    for (int frame = 0; !condition(); ++frame) {
        // 1200 frames. The condition is tested before each step, so one that already holds costs
        // no frame.
        if (frame == 20 * 60)
            abandon("waited in vain for " + what);
        step();
    }
}

void Journey::waitForState(const QString& key) {
    waitUntil([&] { return state() == key; }, key);
}

void Journey::waitForPage(const QString& key) {
    const auto settled = [&](const UIPage* page) {
        // While the time scale is 0, a page whose entry clip is still playing counts as settled.
        return page->Active && enumName(page->m_PageId) == key &&
               (!page->EntryAnimationPlaying || Time::timeScale() == 0);
    };
    waitUntil([&] { return std::ranges::any_of(UIManager::S_UIManager->m_lstOfPages, settled); }, key);
}

void Journey::tap(const QString& name, int index) {
    // Several controls may share a name: index 2 waits until three of them can be tapped.
    waitUntil([&] { return controls().count(name) > index; }, "the control " + name);
    run("tap " + name + ' ' + QString::number(index));
    step();
}

void Journey::back() {
    run("back");
    step();
}

void Journey::registerAs(const QString& number, const QString& name) {
    tap("On_ok_click");
    run("type m_NameText " + name);
    run("type m_MobileNumberText " + number);
    tap("OnNextClick");
}

void Journey::reachLobby(const QStringList& options) {
    launch(options);
    waitUntil([] { return state() != "SPLASHSCREEN_STATE"; }, "the end of the splash");
    if (state() == "REGISTRATION_MOBNO_STATE")
        registerAs();
    waitForState("TOUCH_TO_START_STATE");
    tap("OnTouchClick");
    waitForPage("MAIN_MENU_PAGE");
}

QStringList Journey::controls() {
    QStringList names;
    for (const ControlWidget* control : driver_->controls()) {
        if (control->interactable())
            names.append(control->objectName());
    }
    return names;
}

QStringList Journey::analyticsEvents() const {
    QStringList names;
    QFile file(dataPath("analytics.jsonl"));
    for (file.open(QIODevice::ReadOnly); !file.atEnd();)
        names.append(QJsonDocument::fromJson(file.readLine())["event"].toString());
    return names;
}
