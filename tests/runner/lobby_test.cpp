/*
 * Drives the lobby's daily, master and winner boards through taps and reads back what the player
 * sees. A test plants backend answers with services().fail or failOnce, goes to the lobby with
 * reachLobby and opens a board. Despite its name, fail also serves good answers, since board and
 * winnerDays wrap valid JSON in a Fault. Rows are compared as the strings rowsOf builds; dates and
 * arrows are picked out of the visible texts and controls.
 */
#include "support/journey.h"

#include "backend/network/network_manager.h"
#include "core/shell/ui_manager.h"
#include "engine/scene_object.h"
#include "platform/json.h"
#include "runner/lobby/lobby_page.h"

#include <QFile>

using namespace testing;

namespace {

const QString player = "9876543210";

// Takes the cells in the order rowsOf prints them, while the braces follow the struct's own order:
// name, score, rank, then id, with two fields left at their defaults.
LeaderboardEntry entry(const QString& rank, const QString& name, const QString& id, const QString& score) {
    return {{}, name, score, rank, {}, id};
}

Fault board(const QList<LeaderboardEntry>& entries) {
    return Fault::body(Json::write(LeaderboardData{entries}));
}

/// One winner on each of these days.
Fault winnerDays(const QStringList& dates, const QString& winner = "9000000001") {
    TournamentleaderboardData board;
    for (const QString& date : dates)
        board.m_leaderboard.append({{entry("1", "Winner", winner, "100")}, date});
    return Fault::body(Json::write(board));
}

CMainMenuEventUIPage& lobby() {
    return *UIManager::S_UIManager->GetPagebyID<CMainMenuEventUIPage>(UIPage::MAIN_MENU_PAGE);
}

// Turns each row into "rank|name|number|score", or its failure text while the failure object is
// visible. Both the green background and the black name are needed for "|own", so a
// half-highlighted row fails the comparison.
QStringList rowsOf(const QQuickItem* container) {
    QStringList rows;
    for (const CLeaderboardelement* row : findInScene<CLeaderboardelement>(container)) {
        const bool own = row->BG->color() == QColor(25, 237, 0) && row->name->color() == Qt::black;
        const QStringList cells{row->rank->text(), row->name->text(), row->Mobno->text(),
                                row->totalScoreText->text()};
        rows << (row->FailureObj->isVisible() ? row->failureText->text() : cells.join('|')) +
                    (own ? "|own" : "");
    }
    return rows;
}

} // namespace

class Lobby : public Journey {
protected:
    QStringList shownDates() { return texts().filter("Date - "); }
    QStringList arrows() { return controls().filter("arrow"); }
    // Steps on after the tap because callers read the rows straight away, without waiting.
    void openBoards() {
        tap("OnLB_click");
        step(4);
    }
};

TEST_F(Lobby, BoardsAreSortedMaskedAndFetchedOncePerVisit) {
    services().fail("/getDailyLeaderboardPosition",
                    board({entry("2", "Second", "%2B919000000002", "12345"), entry("1", "No id", "", "1"),
                           entry("12", "Not Ranked", player, "77"), entry("2", "Tied", "12345", "n/a"),
                           entry("?", "Unranked", "12", "5")}));
    services().fail("/getMasterGameLeaderboard",
                    board({entry("3", "Old name", player, "900"), entry("1", "First", "9000000001", "99900"),
                           entry("2", "Old name", player, "950")}));
    reachLobby();
    openBoards();
    // Ranks sort as numbers, so 2 comes before 12, the unreadable "?" goes first, and the two rows
    // ranked 2 keep their order. The row without an id is dropped. Masking hides characters four
    // to eight: "12345" becomes "123**" and "12" stays whole. Scores arrive in hundredths, 12345
    // showing as 123.45, while the Not Ranked player gets 0 instead of 0.77.
    EXPECT_THAT(rowsOf(lobby().m_Dailyleaderboard_parent),
                ElementsAre("# ?|Unranked|12|0.05", "# 2|Second|+91*****00002|123.45", "# 2|Tied|123**|n/a",
                            "# 12|Asha Rider|987*****10|0|own"));
    // The player was sent twice; the entry listed first, rank 3, is kept and the one at rank 2 is
    // dropped. The player's current name replaces the one on the board.
    EXPECT_THAT(rowsOf(lobby().m_Masterdumpleaderboard_parent),
                ElementsAre("# 1|First|900*****01|999.00", "# 3|Asha Rider|987*****10|9.00|own"));
    EXPECT_THAT(texts(), Not(Contains("No scores yet")));
    EXPECT_EQ(services().last().target, "/getMasterGameLeaderboard?uid=" + player + "&ull=10");

    back();
    openBoards();
    EXPECT_EQ(services().count("/getDailyLeaderboardPosition"), 1);
    // The first back leaves the boards, the second asks about leaving, and the third dismisses
    // that question.
    back();
    back();
    EXPECT_TRUE(showing("EXIT_PAGE"));
    back();
    EXPECT_THAT(pages(), ElementsAre("MAIN_MENU_PAGE"));
}

TEST_F(Lobby, OnlyAnEarlierDaysWinnerIsCongratulated) {
    for (const int daysAgo : {0, 1}) {
        services().addDailyScore(player, "Asha Rider", 1000000, daysAgo);
        // The board answer is the same in both passes, so the message can't hang on it.
        services().fail("/getDailyLeaderboardPosition", board({entry("0", "Not Ranked", player, "0")}));
        reachLobby();
        openBoards();
        EXPECT_EQ(texts().contains("CONGRATULATION YOU ARE ALREADY A WINNER!"), daysAgo == 1);
    }
}

TEST_F(Lobby, AFailedBoardIsRetriedAndAnEmptyOneSaysSo) {
    services().fail("/getMasterGameLeaderboard", board({}));
    // An object where the list belongs makes this count as a failed answer although it is valid
    // JSON. It is served once, so the retry gets the ordinary board of 11 rows.
    services().failOnce("/getDailyLeaderboardPosition", Fault::body(R"({"m_leaderboard":{}})"));
    reachLobby();
    openBoards();
    tap("OnBackClick");
    waitUntil([&] { return texts().contains("No scores yet"); });
    EXPECT_EQ(rowsOf(lobby().m_Dailyleaderboard_parent).size(), 11);
    EXPECT_THAT(pages(), ElementsAre("MAIN_MENU_PAGE"));
}

TEST_F(Lobby, AFailedMasterBoardSaysSoUntilItIsFetchedAgain) {
    services().failOnce("/getMasterGameLeaderboard");
    reachLobby();
    openBoards();
    EXPECT_THAT(texts(), Contains("This board didn't load"));
    EXPECT_THAT(pages(), ElementsAre("MAIN_MENU_PAGE"));

    services().fail("/getMasterGameLeaderboard", board({}));
    // Init begins a new visit, which lets the failed board be requested again.
    lobby().Init();
    openBoards();
    EXPECT_THAT(texts(), Contains("No scores yet"));
}

TEST_F(Lobby, EveryDecidedDayCanBeReachedAtEachVisit) {
    services().fail("/getTournamentLeaderboard",
                    winnerDays({"03012020", "tomorrow", "05012020", "15012020", "unread", "16012020"}));
    reachLobby();
    for (int visit = 0; visit < 2; ++visit) {
        tap("OnWinnerlick");
        // Only the first three dates can be reached. The newest of them opens first, left leads to
        // older ones, and text that is no date is shown as it came.
        EXPECT_THAT(shownDates(), ElementsAre("Date - 5-1-2020"));
        EXPECT_THAT(arrows(), ElementsAre("onleftarrow"));
        tap("onleftarrow");
        EXPECT_THAT(shownDates(), ElementsAre("Date - tomorrow"));
        tap("onleftarrow");
        EXPECT_THAT(shownDates(), ElementsAre("Date - 3-1-2020"));
        EXPECT_THAT(arrows(), ElementsAre("onrightarrow"));
        tap("onrightarrow");
        EXPECT_THAT(arrows(), ElementsAre("onleftarrow", "onrightarrow"));
        back();
        // The first visit ends on "tomorrow", so the second shows that reopening starts at the
        // newest day again.
        UIManager::S_UIManager->HidePage(UIPage::MAIN_MENU_PAGE);
        run("show MAIN_MENU_PAGE");
    }
}

TEST_F(Lobby, TheLatestDayIsLeftOutAndASingleDayHasNoArrows) {
    // The dates come newest first here, so it is the date and not the place in the list that
    // leaves the 5th out.
    services().fail("/getTournamentLeaderboard", winnerDays({"05012020", "04012020"}, player));
    reachLobby();
    tap("OnWinnerlick");
    EXPECT_THAT(shownDates(), ElementsAre("Date - 4-1-2020"));
    EXPECT_THAT(rowsOf(lobby().m_Winnerleaderboard_parent), ElementsAre(" # 1|Winner|987*****10|1.00|own"));
    EXPECT_THAT(arrows(), IsEmpty());
    EXPECT_FALSE(lobby().nodata_panel->isVisible());

    // Both days lie after this limit, so no winner is left to show.
    reachLobby({"--last-winner-day", "03012020"});
    tap("OnWinnerlick");
    EXPECT_THAT(texts(), Contains("No winners yet"));
    EXPECT_THAT(arrows(), IsEmpty());
}

TEST_F(Lobby, AnEmptyWinnerBoardIsFetchedUntilItArrivesAndThenKept) {
    services().failOnce("/getTournamentLeaderboard", winnerDays({}));
    reachLobby();
    // Planted once the lobby is reached, so the fetches that follow keep failing and the count
    // climbs past 3.
    services().fail("/getTournamentLeaderboard", Fault::garbage());
    tap("OnWinnerlick");
    waitUntil([&] { return services().count("/getTournamentLeaderboard") > 3; });
    EXPECT_THAT(pages(), ElementsAre("MAIN_MENU_PAGE"));
    EXPECT_FALSE(QFile::exists(dataPath("Winnerdata")));

    services().fail("/getTournamentLeaderboard", winnerDays({"04012020", "05012020"}));
    waitUntil([&] { return shownDates().contains("Date - 4-1-2020"); });
    QList<TournamentDateWithData>& days =
        CNetworkManager::NetworkManager->tournamentLeaderboardData.m_leaderboard;
    // The reference is to the live list, so clearing it means the two days can only come back from
    // storage. The day that isn't shown is stored too.
    days.clear();
    lobby().loadfromjson();
    EXPECT_EQ(days.size(), 2);
}

TEST_F(Lobby, PlayStartsARunWithTimeStopped) {
    reachLobby();
    tap("Playclick");
    EXPECT_EQ(state(), "RACE_GAME");
    EXPECT_FALSE(showing("MAIN_MENU_PAGE"));
    EXPECT_EQ(Time::timeScale(), 0);
}
