/*
 * Drives a runner scene from loading through countdown, ride, pause and restart. Awake reads the
 * tuning and makes this controller live, and Start prepares the first run. Update then does the
 * frame's work in a fixed order: pending waits, back key, speed and score, countdown, crash,
 * danger and finally the advance of the run. Restart and resume both hold the time scale at 0, so
 * their waits count unscaled time and must set the scale back to 1 themselves. Cars move in fixed
 * steps, and LateUpdate works out where they are seen.
 */
#include "runner/control/runner_scene_manager.h"

#include "backend/analytics/analytic_manager.h"
#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "core/text/number_text.h"
#include "engine/loop.h"
#include "engine/scene_object.h"
#include "platform/device.h"
#include "platform/pref_store.h"
#include "runner/game_over/game_over_page.h"
#include "runner/legacy/game_balancing.h"
#include "runner/rider/runner_player.h"
#include "runner/road/level_manager.h"
#include "runner/scoring/wheelie.h"
#include "runner/sound/sound_script.h"
#include "runner/speed/speedometer.h"
#include "runner/speed/touch_controller.h"
#include "runner/tuning/tuning.h"
#include "runner/world/environment/environment_changer.h"
#include "runner/world/environment/quality_tier.h"

namespace {

constexpr float countdownLength = 2;
constexpr float restartWait = 1;
constexpr float resumeWait = 0.5F;

float restingFieldOfView() {
    // The limit lies just above 16:9, which is about 1.778: a 1920x1080 screen keeps 60 degrees,
    // and a 2340x1080 one, at 2.17, gets 50.
    const QSizeF screen = Device::get().screenSize();
    return screen.width() / screen.height() > 1.78 ? 50 : 60;
}

} // namespace

bool Runner_SceneManager::Delay::over(float dt, float length) {
    if (!pending)
        return false;
    // The caller picks scaled or unscaled time by the step it passes. With a length of 2, an
    // elapsed 1.99 and a step of 0.02 give 2.01: pending falls, this call returns true and the
    // next one false.
    elapsed += dt;
    pending = elapsed < length;
    return !pending;
}

void Runner_SceneManager::Awake() {
    gearBalancingObj = Tuning::readGears(Tuning::file("gears.jsonc"));
    scoreBalancingObj = Tuning::readScores(Tuning::file("scores.jsonc"));
    levelBalancingObj = Tuning::readStages(Tuning::file("stages.jsonc"));
    spawnListScriptRef = Tuning::readPatterns(Tuning::file("patterns.jsonc"));
    buildCarPool();
    becomeLive();
}

void Runner_SceneManager::Start() {
    UIManager::S_UIManager->HidePage(UIPage::POTRAIT_LOADING_PAGE);
    // The tier comes first: the preset's rain depends on it.
    ResolutionSetup();
    resetRun();
    levelManagerRef->LoadChucks();
}

void Runner_SceneManager::ResolutionSetup() {
    QualityTier::setUp(Device::get().info(), EditorHighEnd);
    // The HUD's entry clip follows in takeScreenShotInGame, when the countdown has ended.
    m_UI_flickeranim->play("GameHUD_Out_Anim_1");
}

void Runner_SceneManager::StartTheGame() {
    // The first run uses the state that Start prepared. playedOnce is set when a countdown is
    // asked for, so each later start has to clear away the run before it.
    if (playedOnce)
        Restart_with_delay();
    setGameStarted(true);
    // The world is drawn beneath every item.
    CGameFSM::S_FSM->m_commonBG->setVisible(false);
    if (!PlainPrefs::HasKey("Game_Started_FirstTime")) {
        CAnalyticManager::AddEvent("Event_Racing_Game_Started_First_Time");
        PlainPrefs::SetInt("Game_Started_FirstTime", 1);
    }
    CAnalyticManager::AddEvent("Event_Racing_Game_Started");
}

void Runner_SceneManager::aftertouchtostart() {
    playedOnce = true;
    startCountdown();
}

void Runner_SceneManager::OnPlayClick() {
    if (preGameStartScreenObj)
        preGameStartScreenObj->setVisible(true);
    if (commonversionbg_obj)
        commonversionbg_obj->setVisible(CGameFSM::S_FSM->for_testing);
    StartRoutine(relayout());
}

void Runner_SceneManager::beginRestart() {
    restartDelay_.start();
    // Update still runs at scale 0 and counts the wait in unscaled time.
    Time::setTimeScale(0);
    m_loading_onrestart->setVisible(true);
}

void Runner_SceneManager::Restart_with_delay() {
    resetGameOver();
    gameOverPanel->setVisible(false);
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::GAME_OVER_PAGE, "Restart_click");
    callonlyonce = false;
    for (QQuickItem* part : {m_GameHUD, hudObj1, hudObj2})
        part->setVisible(true);
    playerScoreText->setVisible(true);

    // A resume still waiting from the last run would put its own countdown over the new run.
    resumeDelay_ = {};
    // No countdown is left running here; the caller, or the player's touch, starts the next one.
    startTimer = false;
    init321AnimObj->setVisible(false);

    resetRun();
    levelManagerRef->Reset();
    resetTraffic();
    resetScissors();
    speedometerObj->Reset();
    wheelieScriptRef->ResetWheelie();
    soundScriptRef->StartSound();
    soundScriptRef->ResetVO();
    SetTunnelOn(false);
}

// What the start of the scene and every restart have in common.
void Runner_SceneManager::resetRun() {
    // Comes first, because the score text below is written from playerScore.
    resetRunState();
    cur_gear = 1;
    captureCurSpeed = false;
    totalDistanceCovered = 0;
    addingKMsOnTime = 0;
    playerScoreText->setText(twoDecimals(playerScore));
    envChangerObj->updateEnvironment();
    resetCameras();
    placeRider();
    soundScriptRef->resetDoOncePlayerCrash();
    hideDanger();
    SetGlassCrackObj(false);
}

void Runner_SceneManager::resetCameras() {
    worldCamAnimator->play("WorldCamReset");
    worldCamAnimator->setRunning(false);
    // Drops a death animation that is still running, whose end would otherwise call endRun in the
    // new run.
    deathAnimation_ = {};
    playerCamRef.active = true;
}

void Runner_SceneManager::placeRider() {
    playerRef.position = Runner_Player::startPosition;
    playerCamRef.position = worldCamRef.position = Runner_Player::cameraStart;
    playerCamRef.euler = {Runner_Player::playerCamPitch, 0, 0};
    worldCamRef.euler = {Runner_Player::worldCamPitch, 0, 0};
    playerCamRef.fieldOfView = restingFieldOfView();
    // The bodies have jumped to the start. Without this the view would blend from the old place to
    // the new one and show the jump as a sweep.
    settleBodies();
}

void Runner_SceneManager::settleBodies() {
    for (Body* body : {&playerRef, &playerCamRef, &worldCamRef, &playerObj->bikeHandleObj,
                       &playerObj->handObj, &playerObj->wristObj})
        body->settle();
}

void Runner_SceneManager::SetTunnelOn(bool on) {
    tunnelOn = on;
    soundScriptRef->SetSoundZone(on ? "Mountain" : "Generic");
}

void Runner_SceneManager::SetSeaLinkOn(bool on) {
    seaLinkOn = on;
    soundScriptRef->PlaySealinkSound();
}

void Runner_SceneManager::startCountdown() {
    m_GameHUD->setVisible(true);
    resumeCountdown_ = {};
    startGameTimer = false;
    initTimer = 0;
    startTimer = true;
    // The fixed steps of a run fall on the same frames, whenever it begins.
    Loop::get().clock().fixedBacklog = 0;
    init321AnimObj->setVisible(true);
}

// Runs two separate countdowns. The one that begins a run counts scaled time, so a pause holds it,
// and its end starts the clock. The one after a pause counts unscaled time: 0.5 s of waiting, then
// 2 s of countdown, and only then does time move again.
void Runner_SceneManager::updateCountdown() {
    if (startTimer) {
        initTimer += Time::deltaTime();
        if (initTimer >= countdownLength) {
            startTimer = false;
            init321AnimObj->setVisible(false);
            startGameTimer = true;
            takeScreenShotInGame();
        }
    }
    if (resumeDelay_.over(Time::unscaledDeltaTime(), resumeWait)) {
        m_GameHUD->setVisible(true);
        resumeCountdown_.start();
        // Hidden first, so that a countdown which the pause interrupted shows from its beginning.
        init321AnimObj->setVisible(false);
        init321AnimObj->setVisible(true);
    }
    if (resumeCountdown_.over(Time::unscaledDeltaTime(), countdownLength)) {
        Time::setTimeScale(1);
        init321AnimObj->setVisible(false);
    }
}

void Runner_SceneManager::updateBackKey() {
    // A dialog over the panel answers the key itself.
    if (!Input::backPressed() || UIManager::S_UIManager->isShowingPage(UIPage::NO_INTERNET_PAGE))
        return;
    // The game-over panel goes before the pre-game screen. During a ride neither is visible, and
    // the key does nothing here.
    if (gameOverPanel->isVisible())
        handleHomeScreen();
    else if (preGameStartScreenObj && preGameStartScreenObj->isVisible())
        leaveForGameSelection();
}

void Runner_SceneManager::FixedUpdate() {
    if (!riding())
        return;
    for (Runner_Car& car : carsList)
        car.move(*this, Time::deltaTime());
}

void Runner_SceneManager::Update() {
    // Must precede whatever moves a body in this frame, so that previous holds the pose of the
    // last frame.
    settleBodies();
    if (restartDelay_.over(Time::unscaledDeltaTime(), restartWait)) {
        Time::setTimeScale(1);
        // Restart_with_delay clears startTimer and hides the countdown, so startCountdown has to
        // come after it.
        Restart_with_delay();
        m_loading_onrestart->setVisible(false);
        startCountdown();
    }
    updateBackKey();
    if (backLoading_.over(Time::deltaTime(), 1))
        UIManager::S_UIManager->HidePage(UIPage::INGAME_LOADING_PAGE);

    if (legacyMode()) {
        // The lobby's taps boost nothing.
        if (gameStarted())
            updateTouchBoost();
    } else if (!playerCollided) {
        // The score waits for the end of the countdown, but the speed ramps below run also before
        // a run and during the countdown.
        if (startGameTimer)
            AddScoreOnKMs();
        if (TouchControllerObj->AccelerationStatus() || wheelieOn)
            UpdateSpeed();
        else
            UpdateDecelSpeed();
    }

    if (!gameStarted())
        return;
    updateCountdown();
    // During the countdown the crash check is not even made. A true result from updateCrash means
    // that the run has just ended, so the danger display is left alone for this frame.
    if (startTimer || updateCrash())
        return;
    updateDanger();
    // Tested again here because updateDanger may just have set playerCollided.
    if (!playerCollided || GodModeEnabled)
        advanceRun();
}

void Runner_SceneManager::advanceRun() {
    totalGameTimeCounter += Time::deltaTime();
    SpawnUpdateLogic();
    if (legacyMode())
        gameBalancingSCriptRef->GameBalancingUpdate();
    // In god mode the run's age, the traffic and the legacy balancing go on, but near misses and
    // distance do not count.
    if (GodModeEnabled)
        return;
    CheckForScissor();
    totalDistanceCovered += speed * Time::deltaTime();
}

void Runner_SceneManager::LateUpdate() {
    // The time since the last fixed step, which the cars have not moved through yet. Each car on
    // the road is shown that much further along: at speed 40, a car speed of 1 and 0.01 s left
    // over, its z is 0.4 lower. Only seen changes; position stays as the fixed steps left it.
    const auto unstepped = float(Loop::get().clock().fixedBacklog);
    for (Runner_Car& car : carsList) {
        // Keeps the last shown pose as previous before the new z is set; a car that is not moved
        // then stands still in the blend.
        car.seen.settle();
        if (riding() && car.onRoad())
            car.seen.position.setZ(car.position.z() - speed * car.speed * unstepped);
    }
}

bool Runner_SceneManager::beforeRunScreenShown() const {
    // Both screens are optional references, so a scene without them counts as showing neither.
    return (startPanelObj && startPanelObj->isVisible()) ||
           (preGameStartScreenObj && preGameStartScreenObj->isVisible());
}

bool Runner_SceneManager::pausable() const {
    return gameStarted() && !gameOverPanel->isVisible() && !beforeRunScreenShown() &&
           !UIManager::S_UIManager->isShowingPage(UIPage::TUTORIAL_PAGE);
}

void Runner_SceneManager::OnApplicationPause(bool paused) {
    StartRoutine(relayout());
    if (!paused) {
        // Owned by the client: the reply may outlast this scene.
        CNetworkManager* network = CGameFSM::S_FSM->m_NetworkManager;
        network->StartRoutine(network->GetOnResumeDetails());
        OnApplicationResumeRunner();
    } else if (pausable()) {
        Time::setTimeScale(0);
        // The countdown of an earlier resume must not restart time in the middle of the next one.
        resumeDelay_ = resumeCountdown_ = {};
    }
}

void Runner_SceneManager::OnApplicationResumeRunner() {
    // Only starts the wait. Time stays stopped until updateCountdown has gone through the wait and
    // the countdown.
    if (pausable())
        resumeDelay_.start();
}

void Runner_SceneManager::OnApplicationFocus(bool focused) {
    if (focused)
        StartRoutine(relayout());
}

Routine Runner_SceneManager::relayout() {
    co_await Wait::endOfFrame();
    co_await Wait::seconds(2);
    rebuildLayout(this);
}

#include "moc_runner_scene_manager.cpp"
