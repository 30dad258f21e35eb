/*
 * Connects the game's states to the lobby page and to the runner. Entering the menu settles a
 * forced update or an announcement before the page appears, and entering the race starts the run.
 */
#include "runner/lobby/lobby_states.h"

#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/lobby/lobby_page.h"

void CMainMenuState::OnEnter() {
    CNetworkManager* network = m_fsm->m_NetworkManager;
    if (network->current_indexForFlowChange == CNetworkManager::index_ForceUpdate) {
        m_fsm->ChangeToForceupdateState();
        return;
    }
    // Set before the page is shown, because its showEvent() reads the flag to choose the text.
    if (network->current_indexForFlowChange != CNetworkManager::index_None)
        network->m_ShowAnnouncement = true;
    m_UIManager->HidePage(UIPage::LOADING_PAGE);
    m_UIManager->ShowPage(UIPage::MAIN_MENU_PAGE);
}

void CMainMenuState::OnExit() {
    m_UIManager->HidePage(UIPage::MAIN_MENU_PAGE);
}

void CMainMenuState::OnBackKey() {
    auto* lobby = m_UIManager->GetPagebyID<CMainMenuEventUIPage>(UIPage::MAIN_MENU_PAGE);
    // An open panel is closed first, through its own back handler, so that its button is enabled
    // again. Without one, the key toggles the exit page.
    if (lobby->LeaderBoard_Winner_Page->isVisible())
        lobby->OnWinner_backclick();
    else if (lobby->LeaderBoard_Daily_famzone_Page->isVisible())
        lobby->OnLB_backclick();
    else
        m_UIManager->TogglePage(UIPage::EXIT_PAGE);
}

void CRaceGameState::OnEnter() {
    Runner_SceneManager::get->StartTheGame();
}

#include "moc_lobby_states.cpp"
