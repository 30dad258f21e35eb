/*
 * Runs the lobby menu and the leaderboard panel that opens over it. Awake() ties each board's
 * arrival signal to the matching SetActiveLoadingIcon method, which hides the spinner and builds
 * the rows, so requests and drawing meet only through the data held by the network manager.
 * Whether a list has children decides both whether a click asks for data and whether an arrival
 * builds rows. Init() and Playclick() empty the lists and so make the next opening ask again.
 */
#include "runner/lobby/lobby_page.h"

#include "backend/analytics/analytic_manager.h"
#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/scene_object.h"
#include "platform/pref_store.h"
#include "runner/control/runner_scene_manager.h"

#include <QUrl>

namespace {

constexpr const char* eventText =
    "Play Marlox Racing and climb on top of the leaderboard to win free tickets to ORLEVANT";
constexpr const char* outsideRegionText =
    "This game requires active India SIM and internet connection for playing in the competition";
constexpr const char* announcementText =
    "Please stay  tuned for further update. Something VASTRO coming soon!";

} // namespace

void CMainMenuEventUIPage::Awake() {
    UIPage::Awake();
    // The member starts out without colours, so the builder is replaced here by one that has the
    // scene's list.
    rows_ = BoardBuilder(TabColors);
    // Has to be set before the connections below, which use it as their sender.
    network_ = m_GameFSM->m_NetworkManager;
    connect(network_, &CNetworkManager::winnerBoardArrived, this,
            [this] { SetActiveLoadingIconWinnerLeaderboard(false); });
    connect(network_, &CNetworkManager::dailyBoardArrived, this,
            [this] { SetActiveLoadingIconDailyLeaderboard(false); });
    connect(network_, &CNetworkManager::masterBoardArrived, this,
            [this] { SetActiveLoadingIconMasterDumpLeaderboard(false); });
}

void CMainMenuEventUIPage::Init() {
    // A panel that was open when the lobby was left may have its button still disabled, so both
    // are switched on again.
    LBbutt->setInteractable(true);
    Winnerbutt->setInteractable(true);
    m_GameFSM->m_RunnerSceneManager->restartcount = 0;
    reportVisit();
    showEvent();
    for (QQuickItem* item : {nodata_panel, m_daily_leaderboard_loading, m_masterdump_leaderboard_loading,
                             LeaderBoard_Winner_Page, LeaderBoard_Daily_famzone_Page})
        item->setVisible(false);
    for_all_lb_reset();
}

void CMainMenuEventUIPage::reportVisit() {
    // The key is written on the first visit, so this event is sent once for as long as the stored
    // preferences last.
    if (!PlainPrefs::HasKey("MAIN_MENU_ONCE")) {
        CAnalyticManager::AddEvent("Event_Racing_Main_Menu_Once");
        PlainPrefs::SetInt("MAIN_MENU_ONCE", 1);
    }
    if (const int runs = PrefStore::GetInt("totalgameplaycount"); runs > 0)
        CAnalyticManager::AddEventWithDict("Event_Racing_Total_Game_Play",
                                           {{"totalgameplay", QString::number(runs)}});
    CAnalyticManager::AddEvent("Event_Racing_Main_Menu");
}

void CMainMenuEventUIPage::showEvent() {
    const bool inRegion = m_GameFSM->IsIndian;
    // Outside the region the announcement is never shown, even when the flag is set, and
    // outsideRegionText takes its place.
    const bool announcing = inRegion && network_->m_ShowAnnouncement;
    m_event_description->setText(announcing ? announcementText : inRegion ? eventText : outsideRegionText);
    discriptiontext->setVisible(announcing);
    buttglow->setVisible(!announcing);
    regionButtons->setVisible(inRegion);
}

void CMainMenuEventUIPage::for_all_lb_reset() {
    // While an announcement is on, the winners already built stay in place. The other two lists
    // are emptied regardless.
    if (!network_->m_ShowAnnouncement)
        destroyChildren(m_Winnerleaderboard_parent);
    destroyChildren(m_Masterdumpleaderboard_parent);
    destroyChildren(m_Dailyleaderboard_parent);
}

void CMainMenuEventUIPage::Playclick() {
    for_all_lb_reset();
    m_UIManager->HidePage(MAIN_MENU_PAGE);
    CGameFSM::aftertouch_to_start_tutorial(false);
    m_GameFSM->ChangeToRaceGameState();
    m_GameFSM->PlayButtonSound();
    CAnalyticManager::AddEvent("Event_Racing_Play_Click");
    m_UIManager->ShowPage(TUTORIAL_PAGE);
}

void CMainMenuEventUIPage::Tutoril_click() {
    m_UIManager->ShowPage(TUTORIAL_PAGE);
}

QString CMainMenuEventUIPage::getID(const QString& text) {
    // "%2B12" becomes "+12". A plain plus sign stays a plus sign and is not read as a space.
    return QUrl::fromPercentEncoding(text.toUtf8());
}

void CMainMenuEventUIPage::GetUserProfile() {
    m_GameFSM->PlayButtonSound();
    m_GameFSM->GetUserProfile();
}

void CMainMenuEventUIPage::openPanel(QQuickItem* panel, ButtonWidget* opener, const char* clip,
                                     const char* event) {
    // The button stays off until closePanel() or Init() turns it on, so a second click cannot open
    // the panel again.
    opener->setInteractable(false);
    CAnalyticManager::AddEvent(event);
    m_GameFSM->PlayButtonSound();
    m_PageAnimator->play(clip);
    panel->setVisible(true);
}

void CMainMenuEventUIPage::closePanel(QQuickItem* panel, ButtonWidget* opener, const char* event) {
    opener->setInteractable(true);
    m_PageAnimator->play("EVENT_Main_Menu_Entry_Anim");
    panel->setVisible(false);
    m_GameFSM->PlayButtonSound();
    CAnalyticManager::AddEvent(event);
}

void CMainMenuEventUIPage::OnLB_click() {
    openPanel(LeaderBoard_Daily_famzone_Page, LBbutt, "EVENT_Leaderboard_Daily_Entry_Anim",
              "Event_Racing_On_LB_Click");
    // Rows in either list are enough to skip the request. If both boards came back without rows,
    // the next click asks again.
    if (!liveChildren(m_Masterdumpleaderboard_parent).isEmpty() ||
        !liveChildren(m_Dailyleaderboard_parent).isEmpty())
        return;
    // Both spinners start, though just the daily request is made here. The other one turns until
    // masterBoardArrived is signalled or onMasterBoardFailed() is called.
    SetActiveLoadingIconDailyLeaderboard(true);
    SetActiveLoadingIconMasterDumpLeaderboard(true);
    network_->StartRoutine(network_->GetDailyLeaderboardData());
}

void CMainMenuEventUIPage::OnLB_backclick() {
    closePanel(LeaderBoard_Daily_famzone_Page, LBbutt, "Event_Racing_LB_Back_Click");
}

void CMainMenuEventUIPage::SetActiveLoadingIconDailyLeaderboard(bool loading) {
    m_daily_leaderboard_loading->setVisible(loading);
    // Building into an empty list alone keeps a second arrival from doubling the rows.
    if (!loading && liveChildren(m_Dailyleaderboard_parent).isEmpty())
        rows_.build(BoardBuilder::Kind::Daily, network_->DailyLeaderboardData.m_leaderboard,
                    m_Dailyleaderboard_element, m_Dailyleaderboard_parent);
}

void CMainMenuEventUIPage::SetActiveLoadingIconMasterDumpLeaderboard(bool loading) {
    // An earlier failure is cleared both when a new wait begins and when data arrives, so the
    // message never stands beside a spinner or fresh rows.
    setMasterBoardFailed(false);
    m_masterdump_leaderboard_loading->setVisible(loading);
    if (!loading && liveChildren(m_Masterdumpleaderboard_parent).isEmpty())
        rows_.build(BoardBuilder::Kind::FamZone, network_->MasterDumpLeaderboardData.m_leaderboard,
                    m_Masterdumpleaderboard_element, m_Masterdumpleaderboard_parent);
}

// The spinner is hidden directly and not through SetActiveLoadingIconMasterDumpLeaderboard(false),
// which would clear the failure again and build rows from whatever data is held.
void CMainMenuEventUIPage::onMasterBoardFailed() {
    setMasterBoardFailed(true);
    m_masterdump_leaderboard_loading->setVisible(false);
}

void CMainMenuEventUIPage::OnDebugClickPostTournamentLB() {
    // Scores are sent in hundredths, so this one stands for 2414.24.
    network_->StartRoutine(network_->SendGameScoreTournamentLeaderboard(241424));
}

void CMainMenuEventUIPage::OnDebugClickPostBestScore() {
    network_->StartRoutine(network_->SendGameScoreTournamentLeaderboard(652424));
}

void CMainMenuEventUIPage::OnDebugClickGetTournamentLB() {
    // This and the daily check below go through the state machine, while the other three start a
    // network routine themselves.
    m_GameFSM->Afterwinnerclick();
}

void CMainMenuEventUIPage::OnDebugClickDailyLB() {
    m_GameFSM->AfterLbclick();
}

void CMainMenuEventUIPage::OnDebugClickGetMasterDumpLB() {
    network_->StartRoutine(network_->GetMasterDumpLeaderBoardData());
}

#include "moc_lobby_page.cpp"
