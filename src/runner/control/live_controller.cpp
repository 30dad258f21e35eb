/*
 * Hands the shared run state from one controller to the other as a game task's scene comes and
 * goes. The first controller built stays registered as the lobby's. A later one hides it on waking
 * and takes over the static pointers and the state machine's references, and its destruction wakes
 * the first again. Both ways of leaving return control to the state machine, but leaveRun must
 * also undo what a run has left behind.
 */
#include "runner/control/runner_scene_manager.h"

#include "core/fsm/game_fsm.h"
#include "core/scenes/scene_loader.h"
#include "core/shell/ui_manager.h"
#include "engine/game_time.h"
#include "platform/pref_store.h"
#include "runner/rider/runner_player.h"
#include "runner/sound/sound_script.h"
#include "runner/speed/touch_controller.h"

Runner_SceneManager::Runner_SceneManager() {
    if (lobbyRunner_)
        return;
    // The main scene's controller is the first of an app: for the shared fields this is the process's start.
    lobbyRunner_ = this;
    resetAllState();
}

Runner_SceneManager::~Runner_SceneManager() {
    // Once the first controller is gone, a second one that dies after it finds no lobbyRunner_ and
    // wakes nothing.
    if (!inGameScene()) {
        lobbyRunner_ = get = nullptr;
        Runner_Player::get = nullptr;
    } else if (lobbyRunner_) {
        lobbyRunner_->wakeFromRest();
    }
}

void Runner_SceneManager::becomeLive() {
    if (inGameScene())
        lobbyRunner_->setVisible(false);
    get = this;
    Runner_Player::get = playerObj;
    CGameFSM::S_FSM->m_RunnerSceneManager = this;
    CGameFSM::S_FSM->gameover = gameOverPanel;
    resetRunState();
    staticGodMode = GodModeEnabled;
}

void Runner_SceneManager::wakeFromRest() {
    setVisible(true);
    becomeLive();
    CGameFSM::S_FSM->m_commonBG->setVisible(true);
}

void Runner_SceneManager::leaveRun() {
    setGameStarted(false);
    startGameTimer = false;
    // Update counts restartDelay_ even when no run is started, so a pending wait would begin a
    // countdown on the home screen.
    restartDelay_ = resumeDelay_ = resumeCountdown_ = {};
    Time::setTimeScale(1);
    TouchControllerObj->onAcceleratorReleased();
    endTouchBoost();
    hideDanger();
    soundScriptRef->silence();
    CGameFSM::S_FSM->m_commonBG->setVisible(true);
    if (inGameScene())
        logicScript::unloadGameScene();
}

void Runner_SceneManager::leaveForGameSelection() {
    PrefStore::SetInt("PopupFeedbackForInGame", 1);
    logicScript::unloadGameScene();
    UIManager::S_UIManager->ShowPage(UIPage::INGAME_LOADING_PAGE);
    CGameFSM::S_FSM->ChangeToGameselection();
    // This controller goes with its scene, so the other one takes the cover away.
    lobbyRunner_->backLoading_.start();
}
