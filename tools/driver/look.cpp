/*
 * Reports what the app currently shows as JSON: state, active pages, readable texts, reachable
 * controls and, when there is one, the run. The layout is rebuilt before texts or controls are
 * read, so that positions and sizes match the current content. Screen contents come from
 * ScreenReader, while the run's figures are read from the scene manager and the shared run state.
 */
#include "driver/driver.h"

#include "core/fsm/game_fsm.h"
#include "core/shell/enum_name.h"
#include "core/shell/ui_manager.h"
#include "driver/screen_reader.h"
#include "engine/scene_object.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/road/level_manager.h"

#include <QJsonArray>

namespace {

QJsonObject describe(const Runner_SceneManager& run) {
    QJsonArray cars;
    for (const Runner_Car& car : run.carsList) {
        // Cars that are not on the road are left out; the others become pairs of x and z.
        if (car.onRoad())
            cars.append(QJsonArray{car.position.x(), car.position.z()});
    }
    return {
        {"score", double(Runner_SceneManager::finalHundredths()) / 100},
        {"clock", SharedRunState::totalTimeRemainingCounter},
        {"speed", run.displayedSpeed()},
        {"gear", run.cur_gear},
        {"x", run.playerRef.position.x()},
        {"nearMisses", SharedRunState::nearMissCounter},
        {"wheelie", run.wheelieOn},
        {"over", SharedRunState::gameOver},
        {"roadAhead", run.levelManagerRef->roadAhead()},
        {"cars", cars},
    };
}

} // namespace

QString Driver::state() {
    return enumName(CGameFSM::S_FSM->currentKey());
}

QStringList Driver::pages() {
    QStringList shown;
    for (const UIPage* page : std::as_const(UIManager::S_UIManager->m_lstOfPages)) {
        if (page->Active)
            shown.append(enumName(page->m_PageId));
    }
    return shown;
}

QStringList Driver::texts() {
    rebuildLayout(app_.window().canvas());
    return ScreenReader::texts(app_.window().canvas());
}

// Disabled controls can be in this list too, which is why callers check interactable() themselves.
QList<ControlWidget*> Driver::controls() {
    rebuildLayout(app_.window().canvas());
    return ScreenReader::reachableControls(app_.window().canvas());
}

QJsonObject Driver::look() {
    QJsonArray reachable;
    // To turn this list into an index for tap, count only the enabled entries of the same name.
    for (const ControlWidget* control : controls())
        reachable.append(QJsonObject{{"name", control->objectName()}, {"enabled", control->interactable()}});
    QJsonObject screen{
        {"state", state()},
        {"pages", QJsonArray::fromStringList(pages())},
        {"texts", QJsonArray::fromStringList(texts())},
        {"controls", reachable},
        {"orientation", phone().screenOrientation() == Orientation::Portrait ? "portrait" : "landscape"},
        {"timeScale", Time::timeScale()},
        {"requests", phone().http().inFlight()},
    };
    // A finished run is still described, so its result can be read; otherwise the "run" key is
    // absent.
    if (const Runner_SceneManager& run = *Runner_SceneManager::get;
        run.gameStarted() || SharedRunState::gameOver)
        screen["run"] = describe(run);
    return screen;
}
