/*
 * Captures the screen at the end of a frame, keeps the picture in memory, and on request writes it
 * as a PNG to the data folder and hands it to the device to share. takeScreenShot stores the
 * request and starts the routine that carries it out.
 */
#include "runner/share/screen_shot_script.h"

#include "app/settings.h"
#include "backend/analytics/analytic_manager.h"
#include "core/fsm/game_fsm.h"
#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/device.h"

#include <QBuffer>

namespace {

constexpr const char* invitation =
    "Hey come join me in Quintry Racing and get a chance to win Orlevant Ticket \n";

void setAllVisible(const QList<QQuickItem*>& objects, bool visible) {
    for (QQuickItem* object : objects)
        object->setVisible(visible);
}

} // namespace

void screenShotScript::takeScreenShot(const QList<QQuickItem*>& toHide, const QList<QQuickItem*>& toShow,
                                      bool showImmediate, std::function<void()> callback) {
    allTohide = toHide;
    allToShow = toShow;
    shouldShowImmediate = showImmediate;
    callbackAfterScreenShotSave = std::move(callback);
    // A request made while a capture is pending replaces the stored one: a single picture is
    // taken, and the earlier callback is not called.
    if (!std::exchange(grab, true))
        StartRoutine(capture());
}

Routine screenShotScript::capture() {
    co_await Wait::endOfFrame();
    setAllVisible(allTohide, false);
    setAllVisible(allToShow, true);
    toCaptureScreenImage = Device::get().captureScreen();
    // Earlier visibility is not remembered: the first list ends visible and the second hidden,
    // whatever they were before.
    setAllVisible(allTohide, true);
    setAllVisible(allToShow, false);
    grab = false;
    if (shouldShowImmediate)
        showLastScreenShot();
    // The callback is taken out before it runs, so one that asks for another capture can store its
    // own request.
    if (const auto callback = std::exchange(callbackAfterScreenShotSave, {}))
        callback();
}

void screenShotScript::shareScreenShot() {
    CAnalyticManager::AddEvent("Event_Racing_Share_Screenshot");
    CGameFSM::S_FSM->PlayButtonSound();

    Device& device = Device::get();
    const QString name =
        "Quintry_RACING_" + QDateTime::currentDateTime().toString("yyyy-MM-dd-HHmmss") + ".png";
    QBuffer png;
    // An empty image cannot be saved, so sharing before the first capture ends here.
    if (!toCaptureScreenImage.save(&png, "PNG") || !device.dataFolder().write(name, png.data())) {
        Log::line("Could not save " + name);
        return;
    }
    if (!device.info().isEditor)
        device.share(invitation + Settings::current().storePage, device.dataFolder().pathOf(name));
}

int screenShotScript::getSDKInt() {
    try {
        return Device::get().apiLevel();
    } catch (const DeviceError&) {
        // Being below 24, this makes supportsSharing true.
        return 0;
    }
}

#include "moc_screen_shot_script.cpp"
