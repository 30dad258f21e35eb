/*
 * Shows the winners day by day in a strip that moves sideways. Opening the panel either uses a
 * board that is already there or requests one, and both ways end in
 * SetActiveLoadingIconWinnerLeaderboard(false), which builds the days if none are present.
 * decidedDays() picks the days, buildWinners() makes a group with rows for each, and turnToDay()
 * keeps the strip's position, shownDay_ and the arrows in step.
 */
#include "runner/lobby/lobby_page.h"

#include "backend/analytics/analytic_manager.h"
#include "backend/network/network_manager.h"
#include "core/files/save_json_file.h"
#include "core/fsm/game_fsm.h"
#include "engine/scene_object.h"
#include "platform/json.h"

namespace {

/// The days that are decided: not the latest, which is still being raced, and none after the cut-off.
QList<TournamentDateWithData> decidedDays(const CNetworkManager& network) {
    // If the cut-off cannot be read, no day is held back by it.
    const QDate cutOff = boardDay(network.MaxAllowedDate);
    QList<TournamentDateWithData> days;
    bool pastCutOff = false;
    for (const TournamentDateWithData& day : network.tournamentLeaderboardData.m_leaderboard) {
        // Skipped before its date is looked at, so an empty day has no say over an unreadable one
        // after it.
        if (day.m_data.isEmpty())
            continue;
        // A date that cannot be read goes the way of the day before it.
        if (const QDate date = boardDay(day.m_date); date.isValid() && cutOff.isValid())
            pastCutOff = date > cutOff;
        if (!pastCutOff && day.m_date != network.latestDate)
            days.append(day);
    }
    return days;
}

QString titleOf(const TournamentDateWithData& day) {
    const QDate date = boardDay(day.m_date);
    // An unreadable date is shown just as it was received.
    return "Date - " + (date.isValid() ? date.toString("d-M-yyyy") : day.m_date);
}

} // namespace

void CMainMenuEventUIPage::OnWinnerlick() {
    openPanel(LeaderBoard_Winner_Page, Winnerbutt, "EVENT_Leaderboard_Winner_Entry_Anim",
              "Event_Racing_WinnerLB_Click");
    // A board in memory or a saved file makes the request unnecessary. Otherwise one is sent,
    // unless days are already on show.
    if (!network_->tournamentLeaderboardData.m_leaderboard.isEmpty() ||
        SaveJsonFile::FileExist(winnerBoardFile)) {
        SetActiveLoadingIconWinnerLeaderboard(false);
    } else if (liveChildren(m_Winnerleaderboard_parent).isEmpty()) {
        SetActiveLoadingIconWinnerLeaderboard(true);
        network_->StartRoutine(network_->GetTournamentLeaderBoardData());
    }
}

void CMainMenuEventUIPage::OnWinner_backclick() {
    closePanel(LeaderBoard_Winner_Page, Winnerbutt, "Event_Racing_WinnerLB_Back_Click");
}

void CMainMenuEventUIPage::SetActiveLoadingIconWinnerLeaderboard(bool loading) {
    m_winner_leaderboard_loading->setVisible(loading);
    if (loading) {
        nodata_panel->setVisible(false);
        // With no days built, this hides both arrows during the wait.
        turnToDay(0);
    } else if (liveChildren(m_Winnerleaderboard_parent).isEmpty()) {
        buildWinners();
    }
}

void CMainMenuEventUIPage::buildWinners() {
    const QList<TournamentDateWithData> days = decidedDays(*network_);
    for (const TournamentDateWithData& day : days) {
        auto* group = instantiate<CDaywiseLBelement>(m_Winnerboard_element, m_Winnerleaderboard_parent);
        group->Date->setText(titleOf(day));
        rows_.build(BoardBuilder::Kind::Winners, day.m_data, group->lbelement, group->m_parent);
    }
    nodata_panel->setVisible(days.isEmpty());
    turnToDay(0);
    // The panel opens on the last day: three days take two steps, which leaves shownDay_ at 2.
    // Without days the bound is -1 and the loop does not run.
    while (shownDay_ < days.size() - 1)
        onrightarrow();
}

// The index is not clamped here. The arrows keep it in range, since each is hidden at its own end
// of the strip.
void CMainMenuEventUIPage::turnToDay(int index) {
    shownDay_ = index;
    // One day is nextscrollvalue wide, so at 975 the third day, index 2, puts the strip at -1950.
    m_Winnerleaderboard_parent->setX(qRound(-float(index) * nextscrollvalue));
    m_leftarrow->setVisible(index > 0);
    m_rightarrow->setVisible(index < liveChildren(m_Winnerleaderboard_parent).size() - 1);
}

void CMainMenuEventUIPage::onleftarrow() {
    turnToDay(shownDay_ - 1);
    m_GameFSM->PlayButtonSound();
    CAnalyticManager::AddEvent("Event_Racing_WinnerLB_Left_Arrow_Click");
}

void CMainMenuEventUIPage::onrightarrow() {
    turnToDay(shownDay_ + 1);
    m_GameFSM->PlayButtonSound();
    CAnalyticManager::AddEvent("Event_Racing_WinnerLB_Right_Arrow_Click");
}

void CMainMenuEventUIPage::loadfromjson() {
    // The board in memory is replaced only if the file could be read, and otherwise stays as it
    // was.
    if (const auto board = Json::read<TournamentleaderboardData>(SaveJsonFile::Load(winnerBoardFile)))
        network_->tournamentLeaderboardData = *board;
}
