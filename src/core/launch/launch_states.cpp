/*
 * Gives each launch state its page, shown on entry and hidden on exit. The loading state also
 * waits two seconds, then requests the game data or goes on to the profile check. Touch-to-start
 * may hand over to the game launch state as soon as it is entered.
 */
#include "core/launch/launch_states.h"

#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/frame_timer.h"
#include "core/shell/ui_manager.h"

namespace {
constexpr float loadingSeconds = 2;
}

void CRegistration::OnEnter() {
    m_fsm->clearScreen();
    m_UIManager->ShowPage(UIPage::REGISTRATION_PAGE);
}

void CRegistration::OnExit() {
    m_UIManager->HidePage(UIPage::REGISTRATION_PAGE);
}

void CRegistration::OnBackKey() {
    // A second press closes the exit page again.
    m_UIManager->TogglePage(UIPage::EXIT_PAGE);
}

void CLoading::OnEnter() {
    trigger = true;
    m_UIManager->ShowPage(UIPage::LOADING_PAGE);
}

void CLoading::GameUpdate(float dt) {
    if (trigger && countPast(timer, loadingSeconds, dt)) {
        // Cleared before the call, so that later updates do not start the follow-up again.
        trigger = false;
        aftersomedelay();
    }
}

void CLoading::aftersomedelay() {
    CNetworkManager* network = m_fsm->m_NetworkManager;
    // An empty leaderboard leads to a request for the game data; a filled one goes straight to the
    // profile check.
    if (network->tournamentLeaderboardData.m_leaderboard.isEmpty())
        StartRoutine(network->GetGameData());
    else
        m_fsm->CheckForuserProfile();
}

void CLoading::OnExit() {
    m_UIManager->HidePage(UIPage::LOADING_PAGE);
}

void CTouchTostart::OnEnter() {
    m_fsm->clearScreen();
    // The splash shows the loading page as it exits, so the state that follows has to take it
    // down.
    m_UIManager->HidePage(UIPage::LOADING_PAGE);
    if (m_fsm->m_NetworkManager->current_indexForFlowChange == CNetworkManager::index_UpgradeURL)
        m_fsm->ChangeToGamelaunchState();
    else
        m_UIManager->ShowPage(UIPage::TOUCH_TO_START_PAGE);
}

void CTouchTostart::OnExit() {
    m_UIManager->HidePage(UIPage::TOUCH_TO_START_PAGE);
}

void CTouchTostart::OnBackKey() {
    m_UIManager->TogglePage(UIPage::EXIT_PAGE);
}

void CGameLaunchState::OnEnter() {
    m_UIManager->HidePage(UIPage::LOADING_PAGE);
    m_UIManager->ShowPage(UIPage::GAME_LAUNCH_PAGE);
}

void CGameLaunchState::OnExit() {
    m_UIManager->HidePage(UIPage::GAME_LAUNCH_PAGE);
}

void CForceUpdateState::OnEnter() {
    m_UIManager->HidePage(UIPage::LOADING_PAGE);
    m_UIManager->ShowPage(UIPage::FORCE_UPDATE_PAGE);
}

void CForceUpdateState::OnExit() {
    m_UIManager->HidePage(UIPage::FORCE_UPDATE_PAGE);
}

#include "moc_launch_states.cpp"
