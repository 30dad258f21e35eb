/*
 * Opens the game-over panel and answers its home and restart buttons.
 */
#include "runner/control/runner_scene_manager.h"

#include "core/fsm/game_fsm.h"

void Runner_SceneManager::setGameOverPanelActive(bool active) {
    // A timed-out run can reach endRun again while the restart waits, which would reopen the panel
    // just hidden.
    if (active && !restartDelay_.pending)
        gameOverPanel->setVisible(true);
}

void Runner_SceneManager::handleHomeScreen() {
    m_GameHUD->setVisible(false);
    gameOverPanel->setVisible(false);
    leaveRun();
    CGameFSM::S_FSM->ChangeToMainmenuState();
}

void Runner_SceneManager::OnRestartClicked() {
    ++restartcount;
    gameOverPanel->setVisible(false);
    beginRestart();
}

void Runner_SceneManager::takeScreenShotInGame() {
    // Acts at the end of a run's first countdown; Restart_with_delay arms it again.
    if (std::exchange(callonlyonce, true))
        return;
    m_GameHUD->setVisible(true);
    m_UI_flickeranim->play("GameHUD_Entry_Anim_1");
}

void Runner_SceneManager::resetGameOver() {}
