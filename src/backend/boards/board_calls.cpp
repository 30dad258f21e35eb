/*
 * Fetches the winner, daily and master boards from the service, keeps each reply in the manager
 * and announces it with a signal. A daily board that arrives refreshes the game-over page and then
 * starts the master request, so the two boards come one after the other. Each winner board read is
 * followed by checkForLatestDate, whose latestDate checkForPresentInDaily needs to tell earlier
 * days from the newest one. A failed fetch leaves the board held before untouched.
 */
#include "backend/network/network_manager.h"

#include "backend/network/read_reply.h"
#include "core/dialogs/no_internet_page.h"
#include "core/files/save_json_file.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/log.h"
#include "platform/pref_store.h"
#include "runner/game_over/game_over_page.h"
#include "runner/lobby/lobby_page.h"

namespace {

constexpr int rowsAskedFor = 10;

void noteFailedBoard(CNoInternetPage::Board board) {
    UIManager::S_UIManager->GetPagebyID<CNoInternetPage>(UIPage::NO_INTERNET_PAGE)->lbtype = board;
}

} // namespace

// The launch variant: it neither writes the winner board file nor emits a signal, but decides
// where the player goes next. A stored PlayerID leads to the profile read, a missing one to
// registration.
Routine CNetworkManager::GetStartTournamentLeaderBoardData() {
    const auto board = readReply<TournamentleaderboardData>(co_await get(Endpoint::winnerBoard.forPlayer()));
    if (!board) {
        failRequest();
        co_return;
    }
    tournamentLeaderboardData = *board;
    checkForLatestDate();
    if (PrefStore::HasKey("PlayerID"))
        StartRoutine(GetUserProfile(playerId(), m_GameFSM->gameid));
    else
        m_GameFSM->ChangeToRegistration();
}

Routine CNetworkManager::GetTournamentLeaderBoardData() {
    m_NetworkCallType = NetworkCallType::GetTournamentLeaderBoardData;
    const auto board = readReply<TournamentleaderboardData>(co_await get(Endpoint::winnerBoard.forPlayer()));
    if (!board) {
        noteFailedBoard(CNoInternetPage::WinnerBoard);
        StartRoutine(WaitForSomeTimeSec(NetworkCallType::GetTournamentLeaderBoardData));
        co_return;
    }
    requestSucceeded();
    tournamentLeaderboardData = *board;
    checkForLatestDate();
    SaveJsonFile::Save(winnerBoardFile, Json::write(tournamentLeaderboardData));
    emit winnerBoardArrived();
}

Routine CNetworkManager::GetDailyLeaderboardData() {
    const auto board =
        readReply<LeaderboardData>(co_await get(Endpoint::dailyBoard.forPlayer().with("ull", rowsAskedFor)));
    if (!board) {
        noteFailedBoard(CNoInternetPage::DailyBoard);
        showNoInternet();
        co_return;
    }
    requestSucceeded();
    DailyLeaderboardData = *board;
    RefreshDailyLeaderboard();
    StartRoutine(GetMasterDumpLeaderBoardData());
    emit dailyBoardArrived();
}

void CNetworkManager::RefreshDailyLeaderboard() {
    GameOverPage* panel = m_GameFSM->gameover;
    // The reply can arrive after the player has left the game-over page, and then there is no
    // loading state to end.
    if (!panel || !panel->isActiveAndEnabled())
        return;
    m_UIManager->HidePage(UIPage::LOADING_PAGE);
    panel->loadingforLB(false);
}

Routine CNetworkManager::GetMasterDumpLeaderBoardData() {
    const auto board =
        readReply<LeaderboardData>(co_await get(Endpoint::masterBoard.forPlayer().with("ull", rowsAskedFor)));
    if (!board) {
        Log::line("The master board did not arrive");
        // The lobby is told directly, without the no-internet dialog, as the daily board has
        // already arrived by now.
        if (auto* lobby = m_UIManager->GetPagebyID<CMainMenuEventUIPage>(UIPage::MAIN_MENU_PAGE))
            lobby->onMasterBoardFailed();
        co_return;
    }
    requestSucceeded();
    MasterDumpLeaderboardData = *board;
    emit masterBoardArrived();
}

void CNetworkManager::checkForLatestDate() {
    latestDate.clear();
    for (const TournamentDateWithData& day : std::as_const(tournamentLeaderboardData.m_leaderboard)) {
        const QDate latest = boardDay(latestDate);
        // The text starts with the day, so it has to be compared as a date: "31012024" sorts above
        // "01022024" as text, yet 1 February is the later day. The first text of eight characters
        // is the starting value, and only a strictly later day replaces it.
        if (latestDate.isEmpty() ? day.m_date.size() == 8 : latest.isValid() && boardDay(day.m_date) > latest)
            latestDate = day.m_date;
    }
}

void CNetworkManager::checkForPresentInDaily() {
    const QList<TournamentDateWithData>& days = tournamentLeaderboardData.m_leaderboard;
    // The newest day is left out, so an entry on that day alone does not count as an earlier win.
    const auto wonEarlier = [this](const TournamentDateWithData& day) {
        return day.m_date != latestDate &&
               std::ranges::count(day.m_data, m_GameFSM->user_id, &LeaderboardEntry::userID) > 0;
    };
    hasPreviouslyMadeInLeaderboard = !latestDate.isEmpty() && std::ranges::any_of(days, wonEarlier);
    // The fallback comes after the flag is worked out, so the flag stays false when no day had a
    // usable date.
    if (latestDate.isEmpty() && !days.isEmpty())
        latestDate = days.last().m_date;
}
