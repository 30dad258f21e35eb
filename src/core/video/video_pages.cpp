/*
 * Runs the pages that show a reward or instruction video and decides when the user may leave them.
 * The first two keep a stored flag: beginViewing hides the close control while it is unset, and
 * the end of the video opens the way out. Leaving the welcome page leads to the profile, the
 * leaderboard or home, with HUD, analytics and game state switched together. The other two pages
 * go to the celebrity activity.
 */
#include "core/video/video_pages.h"

#include "backend/analytics/analytic_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "platform/pref_store.h"

namespace {
constexpr const char* welcomeSeen = "firsttimevideo";
constexpr const char* tournamentSeen = "firsttime_jackpot_video";

void recordReturnTo(CAnalyticManager::pageIds page) {
    CAnalyticManager::ScreenCancel(CAnalyticManager::WELCOME_VIDEO_REWARD_PAGE);
    CAnalyticManager::ScreenVisit(page, CAnalyticManager::WELCOME_VIDEO_REWARD_PAGE);
}
} // namespace

void VideoRewardPage::OnVideoReadyToStart() {
    CLog::Add("Video ready", CLog::Lunmer);
}

void VideoRewardPage::OnVideoPaused() {
    CLog::Add("Video paused", CLog::Lunmer);
}

void VideoRewardPage::beginViewing(bool seenBefore) const {
    // In a test run the control shows even on a first viewing, and OnBackClick lets that click
    // through.
    crossbutt->setVisible(seenBefore || m_GameFSM->for_testing);
    m_Loading->setVisible(true);
}

bool CWelcomeVideoRewardPage::watched() {
    return PrefStore::GetInt(welcomeSeen) != 0;
}

void CWelcomeVideoRewardPage::Init() {
    UIPage::Init();
    beginViewing(watched());
    PlayVideo();
}

// The scene's video component plays by itself whenever the page shows.
void CWelcomeVideoRewardPage::PlayVideo() const {
    CLog::Add("Play Video", CLog::Wubric);
    CLog::Add(" Id : " + QString::number(m_GameFSM->favouriteselectedID), CLog::Wubric);
}

void CWelcomeVideoRewardPage::OnVideoFinished() {
    // Stored before the call, because OnBackClick returns early while watched() is false.
    PrefStore::SetInt(welcomeSeen, 1);
    OnBackClick();
}

void CWelcomeVideoRewardPage::OnBackClick() {
    // Set even when the click is refused just below.
    m_GameFSM->Video_load = true;
    if (!watched() && !m_GameFSM->for_testing)
        return;
    // Read before the flag is stored, which would turn watched() true. Only a test run gets here
    // unwatched, and it goes home through MAIN.
    const CGameState::StateEvents origin = watched() ? CGameFSM::previousKey() : CGameState::MAIN;
    PrefStore::SetInt(welcomeSeen, 1);

    CMainHUDUIPage& hud = CMainHUDUIPage::get();
    if (origin == CGameState::PLAYER_PROFILE_STATE) {
        hud.OnProfileClick();
        recordReturnTo(CAnalyticManager::PROFILE_PAGE);
        m_GameFSM->ChangeToPlayerProfileState();
    } else if (origin == CGameState::LEADERBOARD_STATE) {
        hud.OnLeaderBoardClick();
        recordReturnTo(CAnalyticManager::LEADERBOARD_PAGE);
        m_GameFSM->ChangeToLeaderBoardState();
    } else {
        hud.OnHomeClick();
        recordReturnTo(CAnalyticManager::CELEBRITY_ACTIVITY_PAGE);
        m_GameFSM->AllDataRetrive();
    }
    m_UIManager->HidePage(WELCOME_VIDEOREWARD_PAGE);
}

void CTournamentVideoRewardPage::Init() {
    UIPage::Init();
    beginViewing(PrefStore::GetInt(tournamentSeen) != 0);
    // Marked at the start, after beginViewing has read the old value. A viewing that is cut short
    // therefore counts as seen, and the next one has its close control from the beginning.
    PrefStore::SetInt(tournamentSeen, 1);
}

void CTournamentVideoRewardPage::OnVideoFinished() {
    PrefStore::SetInt(tournamentSeen, 1);
    // Nothing else leads out of a first viewing.
    crossbutt->setVisible(true);
}

void CTournamentVideoRewardPage::OnCloseClick() {
    m_UIManager->HidePage(TOURNAMENT_MEGA_VIDEOREWARD_PAGE);
    m_GameFSM->ChangeToCelebrityActivity();
}

void CInstructionVideoRewardPage::OnBackClick() {
    m_UIManager->HidePage(INSTRUCTION_VIDEOREWARD_PAGE);
    m_GameFSM->ChangeToCelebrityActivity();
}

#include "moc_video_pages.cpp"
