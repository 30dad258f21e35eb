/*
 * Turns the answers of a game-services platform into steps of the game's state machine. The
 * request methods of CPlayGamesScript record what was asked and why, and most handlers here branch
 * on that record, so it has to be written before the answer arrives.
 */
#include "backend/account/profile_page.h"
#include "backend/game_services/play_games_script.h"
#include "backend/leaderboard/leaderboard_state.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"

void CPlayGamesScript::authenticationSucceededEvent(const QString& /*text*/) {
    CGameFSM& fsm = *CGameFSM::S_FSM;
    if (!fsm.isGooglePlayBuild)
        return;
    fsm.m_UIManager->HidePage(UIPage::GOOGLE_PLAY_REQUIRED_PAGE);
    // std::exchange sets the flag and returns its old value, so a repeated sign-in does not
    // request the profile again while the flag stays set.
    if (!std::exchange(fsm.FetchedUserProfileForGooglePlay, true))
        fsm.GetUserProfile();
    loggedInOnce = true;
    attemptingSilentAuth = false;
}

void CPlayGamesScript::submitScoreSucceededEvent(const QString& /*lbID*/, const QString& /*report*/) const {
    if (currentActionToDoOnRecievingScoreSubmit == privateProfileCheck)
        CGameFSM::S_FSM->OnLeaderBoardClick();
    else
        CGameFSM::S_FSM->onGooglePlayScoreSuccess();
}

void CPlayGamesScript::submitScoreFailedEvent(const QString& /*lbID*/, const QString& /*error*/) const {
    CGameFSM& fsm = *CGameFSM::S_FSM;
    // Returns before the loading page is hidden; only the ordinary score failure below does that.
    if (currentActionToDoOnRecievingScoreSubmit == privateProfileCheck)
        return fsm.OnLeaderBoardClick();
    fsm.m_UIManager->HidePage(UIPage::INGAME_LOADING_PAGE);
    fsm.OnGooglePlayScoreFailure();
}

void CPlayGamesScript::loadScoresFailedEvent(const QString& /*lbID*/, const QString& /*error*/) {
    CLeaderboardState::get().curFailureType = CLeaderboardState::LeaderboardFailure;
}

void CPlayGamesScript::loadCurrentPlayerLeaderboardScoreFailedEvent(const QString& /*lbID*/,
                                                                    const QString& /*error*/) const {
    CGameFSM& fsm = *CGameFSM::S_FSM;
    if (currentQueryStyle == QueryLeaderboardProfileType::score) {
        if (const auto* page = fsm.m_UIManager->GetPagebyID<CProfileUIPage>(UIPage::PROFILE_PAGE))
            page->setUIPointsOnReceivingScore("N/A");
    } else if (currentActionToDoOnRecievingRank == hiddenIDCheck) {
        // A failed rankRefresh or updateNewTask matches neither branch and passes without effect.
        fsm.OnLeaderBoardClick();
    } else if (currentActionToDoOnRecievingRank == updateProfileOnRankOnNewEvent) {
        fsm.joinLiveEvent();
    }
}
