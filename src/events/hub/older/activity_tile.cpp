/*
 * Runs one task tile: it shows the button and picture for the task's kind, turns a press into a
 * route, and marks the scan and check-in tasks as done. A press arms a trigger and starts the
 * parent page's exit clip; Update opens the route once the trigger is due. The done marks are kept
 * in PrefStore under two keys, from which changeBtns sets the ticks.
 */
#include "events/hub/older/activity_tile.h"

#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "core/older/older_tabs.h"
#include "core/scenes/scene_loader.h"
#include "engine/game_time.h"
#include "events/hub/fan_points.h"
#include "events/tasks/score_manager.h"

namespace {

constexpr float delayer = 0.55F;
constexpr float qrActivityMultiplier = 1.2F;
constexpr float mapActivityMultiplier = 1.5F;

void makeButtonGoGreen(const activityButtonScript& button) {
    button.curAnim->setRunning(true);
    button.curAnim->play("activityBtnTurnGreen");
}

void showDone(const activityButtonScript& button, const QString& key) {
    if (PrefStore::GetInt(key) == 1)
        button.turnGreen();
    else
        button.turnNormal();
}

} // namespace

// Stops the animator and shows the tick alone, unlike makeButtonGoGreen, which plays the clip.
void activityButtonScript::turnGreen() const {
    curAnim->setRunning(false);
    tickObj->setVisible(true);
}

void activityScript::assign(const TaskRoute& route) {
    route_ = route;
    const auto show = [&route](TaskRoute::Kind kind, QQuickItem* button, QQuickItem* picture) {
        button->setVisible(route.TypeOfTask == kind);
        picture->setVisible(route.TypeOfTask == kind);
    };
    show(TaskRoute::Game, playButton, m_play_activity_image);
    show(TaskRoute::Checkin, checkInButton, m_map_activity_image);
    show(TaskRoute::QR, scanButton, m_scan_activity_image);
}

void activityScript::cancelClips() {
    // Comes before the jump, so that a clip still waiting for its delay does not start afterwards.
    disarm();
    m_CurAnimator->jumpToEnd(m_CurrEntryAnimationName);
}

void activityScript::OnTaskClick() {
    // A press during the exit clip is dropped, so one exit cannot be armed twice.
    if (!m_ParentPage || m_ParentPage->ExitAnimationPlaying)
        return;
    routing_.arm();
    m_ParentPage->PlayExitAnimation();
}

void activityScript::OnTaskClickAfteranimation() const {
    // Only the log line depends on the permissions; the route is opened either way.
    if (route_.TypeOfTask == TaskRoute::Game || CGameFSM::hasAllLocationPermissions())
        CLog::Add(route_.pressLine());
    route_.open(CAnalyticManager::CELEBRITY_ACTIVITY_PAGE);
}

void activityScript::Update() {
    if (routing_.due())
        OnTaskClickAfteranimation();
    // The time is tested before this frame's is added: with frames of 0.1 s the marks are read on
    // the seventh call, when the timer stands at 0.6. It happens once per tile, as doneWithAnims
    // is not cleared again.
    if (!doneWithAnims && delayTimer >= delayer) {
        doneWithAnims = true;
        changeBtns();
    }
    delayTimer += Time::deltaTime();
    StaggeredCard::Update();
}

void activityScript::changeBtns() const {
    showDone(*scanButton, "ScanningDone");
    showDone(*checkInButton, "CheckinDone");
}

void activityScript::makePlayButtonGreen() const {
    makeButtonGoGreen(*playButton);
}

void activityScript::makeScanButtonGreen() const {
    makeButtonGoGreen(*scanButton);
    PrefStore::SetInt("ScanningDone", 1);
    scoreManager::setMultiplier(qrActivity, qrActivityMultiplier);
}

void activityScript::makeCheckInButtonGreen() const {
    makeButtonGoGreen(*checkInButton);
    PrefStore::SetInt("CheckinDone", 1);
    scoreManager::setMultiplier(mapActivity, mapActivityMultiplier);
}

void activityScript::loadTurbexRush() {
    OlderTabs::get().hideCanvases();
    logicScript::loadTurbexScene();
    fanPointManager::reduceFanPoints(10);
}

void activityScript::loadMapScene() {
    if (PrefStore::GetInt("CheckinDone") != 1)
        logicScript::loadMapScene();
}

#include "moc_activity_tile.cpp"
