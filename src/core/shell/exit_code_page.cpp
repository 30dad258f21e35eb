#include "core/shell/exit_code_page.h"

#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"

void ExitCodePage::exitWith(int code) {
    m_fromExit = code;
    PlayExitAnimation();
}

void ExitCodePage::Init() {
    UIPage::Init();
    m_fromExit = ExitNone;
}

void ExitCodePage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    switch (m_fromExit) {
    case ExitHome:
    case ExitTutorial:
        m_GameFSM->TransitionTo(CGameState::CELEBRITY_ACTIVITY);
        break;
    case ExitProfile:
        m_GameFSM->ChangeToPlayerProfileState();
        break;
    case ExitLeaderboard:
        m_GameFSM->ChangeToLeaderBoardState();
        break;
    case ExitHelp:
        m_GameFSM->ChangeToHelpState();
        CMainHUDUIPage::get().SetAllActive();
        break;
    case ExitLegal:
        m_GameFSM->ChangeToLegalState();
        CMainHUDUIPage::get().SetAllActive();
        break;
    case ExitEditProfile:
        m_GameFSM->ChangeToPlayerEditProfileState();
        break;
    default:
        break;
    }
}

void ExitCodePage::recordTabClick(ExitCode tab, CAnalyticManager::pageIds from) {
    const auto record = [from](const char* button, CAnalyticManager::pageIds destination) {
        CAnalyticManager::ScreenButtonClick(from, button);
        CAnalyticManager::ScreenVisit(destination, from);
    };
    if (tab == ExitHome)
        record("Home_click", CAnalyticManager::CELEBRITY_ACTIVITY_PAGE);
    else if (tab == ExitProfile)
        record("Profile_click", CAnalyticManager::PROFILE_PAGE);
    else if (tab == ExitLeaderboard)
        record("Leaderboard_click", CAnalyticManager::LEADERBOARD_PAGE);
}

#include "moc_exit_code_page.cpp"
