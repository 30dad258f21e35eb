#include "core/shell/exit_code_page.h"

#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/shell/ui_manager.h"

void ExitCodePage::exitWith(int code) {
    m_fromExit = code;
    // A hidden page is not advanced, so its clip would never end.
    if (Active)
        PlayExitAnimation();
    else
        ExitAnimationOver();
}

void ExitCodePage::Init() {
    UIPage::Init();
    m_fromExit = ExitNone;
}

void ExitCodePage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    // Outside its own state nothing else would hide it, and faded out it would still take every touch.
    if (m_fromExit != ExitNone)
        m_UIManager->HidePage(m_PageId);
    follow(m_fromExit);
}

void ExitCodePage::follow(int code) {
    CGameFSM& fsm = *CGameFSM::S_FSM;
    // The leaderboard tab answers late, and a game's launch may have hidden the only way on from there.
    if (code == ExitLeaderboard && !CMainHUDUIPage::get().Active)
        fsm.m_UIManager->ShowPage(MAIN_HUD_PAGE);
    switch (code) {
    case ExitHome:
    case ExitTutorial:
        fsm.ChangeToCelebrityActivity();
        break;
    case ExitProfile:
        fsm.ChangeToPlayerProfileState();
        break;
    case ExitLeaderboard:
        fsm.ChangeToLeaderBoardState();
        break;
    case ExitHelp:
        fsm.ChangeToHelpState();
        CMainHUDUIPage::get().SetAllActive();
        break;
    case ExitLegal:
        fsm.ChangeToLegalState();
        CMainHUDUIPage::get().SetAllActive();
        break;
    case ExitEditProfile:
        fsm.ChangeToPlayerEditProfileState();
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
