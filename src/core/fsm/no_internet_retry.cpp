/*
 * Repeats what failed once the no-internet page is closed. Failed score posts are retried first,
 * then the current state decides which request is sent again.
 */
#include "core/fsm/game_fsm.h"

#include "backend/network/network_manager.h"
#include "core/dialogs/no_internet_page.h"
#include "core/shell/ui_manager.h"

void CGameFSM::OnNoInternetPopClosed() {
    m_UIManager->HidePage(UIPage::NO_INTERNET_PAGE);
    loading->setVisible(true);
    ON_Nointernet();
}

void CGameFSM::ON_Nointernet() {
    // A score post belongs to no screen: it is repeated wherever the user has gone since.
    const bool postsRepeated = m_NetworkManager->retryFailedPosts();
    // takeFailure stands first so that it runs on every call; with the operands swapped, a call
    // that repeated no posts would skip it.
    if (!m_NetworkManager->takeFailure() && postsRepeated)
        return;

    switch (currentKey()) {
    case CGameState::REGISTRATION_OTP_STATE:
    case CGameState::RACE_GAME:
        // Neither state sends a request of its own here, so the loading display stays only if
        // posts were repeated.
        loading->setVisible(postsRepeated);
        break;
    case CGameState::MAIN_MENU:
        if (m_UIManager->GetPagebyID<CNoInternetPage>(UIPage::NO_INTERNET_PAGE)->lbtype ==
            CNoInternetPage::DailyBoard)
            AfterLbclick();
        else
            Afterwinnerclick();
        break;
    default:
        Afterfirstlaunchclick();
    }
}

void CGameFSM::AfterLbclick() {
    m_NetworkManager->StartRoutine(m_NetworkManager->GetDailyLeaderboardData());
}

void CGameFSM::Afterwinnerclick() {
    m_NetworkManager->StartRoutine(m_NetworkManager->GetTournamentLeaderBoardData());
}

void CGameFSM::Afterfirstlaunchclick() {
    StartRoutine(m_NetworkManager->GetGameData());
}
