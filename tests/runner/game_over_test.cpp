/*
 * Follows a score from the crash to the game over panel, the two leaderboards, the stored best and
 * the player's profile. The tests reach the lobby, start a run with play() and end it with
 * crashWith(), which sets the score directly instead of riding for it. Simulated services can
 * hold, fail or alter single answers, and their request log shows what was posted and in which
 * order. Scores are kept and posted as hundredths, so 10.53 on the panel is 1053 on a board. A
 * LAST_SCORE of -1 tells that no score is waiting any more.
 */
#include "backend/adverts/video_adverts.h"
#include "backend/network/network_manager.h"
#include "core/shell/ui_manager.h"
#include "engine/scene_object.h"
#include "platform/pref_store.h"
#include "runner/control/runner_scene_manager.h"
#include "support/journey.h"

using namespace testing;

namespace {

const QString master = "/postMasterGameScore";
const QString daily = "/postDailyGameScore";

class GameOver : public Journey {
protected:
    static Runner_SceneManager& runner() { return *Runner_SceneManager::get; }

    void play() {
        tap("Playclick");
        tap("OnTouchtostart");
    }

    void crashWith(float score, int framesAfter = 10) {
        // After a restart the old collision may still be set, so the helper waits for a run that
        // is really under way. The score is written after the collision and before the game over,
        // which is when it gets used. With framesAfter at 0, a test can act before the answers to
        // the posts are handled.
        waitUntil([] { return runner().startGameTimer && !Runner_SceneManager::playerCollided; }, "the run");
        runner().SetPlayerCollided(true);
        Runner_SceneManager::playerScore = score;
        waitUntil([] { return Runner_SceneManager::gameOver; }, "the game over");
        step(framesAfter);
    }

    bool panelShown() { return texts().contains("GAME OVER"); }

    // Lists the scores sent to one board in the order of the requests, repeated attempts included.
    QList<int> posted(const QString& board) {
        QList<int> scores;
        for (const LoggedRequest& request : services().requests(board))
            scores.append(request.record("usc")["playerScore"].toInt());
        return scores;
    }
};

TEST_F(GameOver, AnAnswerThatIsNoProfileLeavesTheStoredNameAndBestAlone) {
    reachLobby();
    const QJsonObject stored{{"Name", "Asha Rao"}, {"HighestScore", "50000"}, {"HighestRank", "0"}};
    services().setProfile("9876543210", stored, "100");
    // The answer arrives, but it holds an error instead of a profile. The player goes on without
    // it, and the 1053 of this run must neither count as a new best nor replace the 50000 in the
    // profile.
    services().failOnce("GET /savePlayerProfile", Fault::body(R"({"error":"busy"})"));
    launch();
    waitForPage("NO_INTERNET_PAGE");
    tap("OnBackClick");
    waitForState("TOUCH_TO_START_STATE");
    tap("OnTouchClick");
    play();
    crashWith(10.53F);
    waitUntil([&] { return PrefStore::GetLong("LAST_SCORE") == -1; }, "the profile save");
    EXPECT_THAT(posted(master), IsEmpty());
    EXPECT_THAT(posted(daily), ElementsAre(1053));
    EXPECT_EQ(services().profile("9876543210", "100"), stored);
}

TEST_F(GameOver, ANewBestOpensThePanelOnceItIsPostedAndALesserScoreAtOnce) {
    reachLobby();
    // With the master post held back, the panel has to wait, while the score and the new best are
    // already stored on the phone.
    services().fail(master, Fault::hold());
    play();
    // Times 100 and truncated, this float would be 52.
    crashWith(0.53F);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(PrefStore::GetLong("LAST_SCORE"), 53);
    EXPECT_EQ(PrefStore::GetString("BestScore"), "53");

    services().release();
    waitUntil([&] { return PrefStore::GetLong("LAST_SCORE") == -1; }, "the profile save");
    EXPECT_THAT(texts(), IsSupersetOf({"PERSONAL BEST", "0.53", "No leaderboard to show"}));
    step(120);
    EXPECT_EQ(PrefStore::GetInt("totalgameplaycount"), 1);

    // Now the daily post is held and the panel opens all the same, as 0.125 is no new best. Its
    // 12.5 hundredths become 12, both on the panel and in the post.
    services().fail(daily, Fault::hold());
    tap("OnRestartClicked");
    crashWith(0.125F);
    EXPECT_THAT(texts(), IsSupersetOf({"YOUR SCORE", "0.12", "0.53"}));
    EXPECT_THAT(posted(master), ElementsAre(53));
    waitUntil([&] { return posted(daily) == QList<int>{53, 12}; }, "both daily posts");
    EXPECT_THAT(analyticsEvents(), Contains("Event_Racing_RestartCount_1"));
}

TEST_F(GameOver, TheRetryOfAFailedBestGoesToTheMasterBoard) {
    reachLobby();
    services().failOnce(master);
    play();
    // In hundredths this is 9999.9, which is rounded to 10000. The back button on the error page
    // repeats the failed request, so the master board sees the score twice and the daily board
    // once.
    crashWith(99.999F);
    EXPECT_FALSE(panelShown());
    tap("OnBackClick");
    waitUntil([&] { return panelShown() && services().count(daily) == 1; }, "the panel");
    EXPECT_THAT(posted(master), ElementsAre(10000, 10000));
    EXPECT_THAT(posted(daily), ElementsAre(10000));
}

TEST_F(GameOver, APostThatFailsAfterTheRestartIsRepeatedWithoutThePanel) {
    reachLobby();
    play();
    crashWith(20);
    tap("OnRestartClicked");
    services().failOnce(daily);
    crashWith(7, 0);
    // The driver's own tap is used right after the game over, so that the restart comes before the
    // failure of the daily post is noticed.
    driver().tap("OnRestartClicked");
    waitForPage("NO_INTERNET_PAGE");
    tap("OnBackClick");
    // Three daily posts are the 2000 of the first run, the failed 700 and its repetition. The next
    // run must start its timer and not be covered by the panel of the previous one.
    waitUntil([&] { return services().count(daily) == 3 && runner().startTimer; },
              "the retry and the next run");
    EXPECT_THAT(posted(daily), ElementsAre(2000, 700, 700));
    EXPECT_FALSE(panelShown());
}

TEST_F(GameOver, AFlowThatTurnsNormalOnResumeLowersNoBestAndLosesNone) {
    reachLobby();
    play();
    crashWith(70);
    // With an upgrade address, the app starts into another flow. Clearing the address and resuming
    // turns that flow back to normal without a new launch, so the stored best of 7000 must still
    // be known: a score of 100 leaves it alone, and 8000 replaces it.
    services().setPromotion({{"m_UpgradeURL", "https://example.org/new"}});
    launch();
    waitForState("GAME_LAUNCH_STATE");
    services().setPromotion({{"m_UpgradeURL", ""}});
    run("pause");
    run("resume");
    step(2);
    tap("OnComingSoonClick");

    play();
    crashWith(1);
    EXPECT_EQ(PrefStore::GetString("BestScore"), "7000");
    EXPECT_THAT(texts(), Contains("70.00"));
    tap("OnRestartClicked");
    crashWith(80);
    EXPECT_THAT(posted(master), ElementsAre(7000, 8000));
    EXPECT_EQ(services().last(master).record("usc")["playerName"].toString(), "Asha Rider");

    reachLobby();
    EXPECT_EQ(services().profile("9876543210", "100")["HighestScore"].toString(), "8000");
}

TEST_F(GameOver, OnlyRidersInTheCompetitionPost) {
    // Each case changes one field of the network manager once the run has started. The panel then
    // opens without any post, and no score is left waiting; only the upgrade case also takes away
    // the restart button.
    struct Case {
        const char* name;
        void (*arrange)(CNetworkManager&);
        bool canRestart;
    };
    const Case cases[] = {
        {"earlier winner", [](CNetworkManager& n) { n.hasPreviouslyMadeInLeaderboard = true; }, true},
        {"announcement", [](CNetworkManager& n) { n.m_ShowAnnouncement = true; }, true},
        {"upgrade",
         [](CNetworkManager& n) { n.current_indexForFlowChange = CNetworkManager::index_UpgradeURL; }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        reachLobby();
        play();
        each.arrange(*CNetworkManager::NetworkManager);
        crashWith(0);
        EXPECT_TRUE(panelShown());
        EXPECT_EQ(controls().contains("OnRestartClicked"), each.canRestart);
        EXPECT_EQ(services().count("/post"), 0);
        EXPECT_EQ(PrefStore::GetLong("LAST_SCORE"), -1);
    }
}

TEST_F(GameOver, ShowsTheBoardLastFetchedByRank) {
    reachLobby();
    // The rows are given out of order to show that the panel sorts by rank. The row whose last
    // field is empty is left out, although it also has rank 1. Of a ten-digit number the first six
    // digits stay visible, and the short "abc" is masked completely.
    CNetworkManager::NetworkManager->DailyLeaderboardData.m_leaderboard = {
        {"", "Second", "12345", "2", "", "9123456789"},
        {"", "Nobody", "99999", "1", "", ""},
        {"", "First", "20000", "1", "", "abc"},
    };
    play();
    crashWith(5);
    EXPECT_THAT(texts().join('|').toStdString(),
                HasSubstr("  # 1|First|***|200.00|  # 2|Second|912345****|123.45"));
    EXPECT_THAT(texts(), AllOf(Not(Contains("Nobody")), Not(Contains("No leaderboard to show"))));
}

TEST_F(GameOver, ADailyBoardThatArrivesOverThePanelFillsIt) {
    reachLobby();
    CNetworkManager& client = *CNetworkManager::NetworkManager;
    client.DailyLeaderboardData.m_leaderboard.clear();
    play();
    crashWith(5);
    ASSERT_TRUE(texts().contains("No leaderboard to show"));
    // The loading page lies over the open panel while the board is fetched. Once it is gone, the
    // panel below must have taken in the new rows without being opened again.
    UIManager::S_UIManager->ShowPage(UIPage::LOADING_PAGE);
    client.StartRoutine(client.GetDailyLeaderboardData());
    waitUntil([] { return !showing("LOADING_PAGE"); }, "the board");
    EXPECT_THAT(texts(), AllOf(Contains("5.00"), Not(Contains("No leaderboard to show"))));
}

TEST_F(GameOver, SharesTheCardAsAPictureOfTheScreensSize) {
    reachLobby({"--sim", ""});
    play();
    crashWith(42);
    tap("shareScreenShot");
    EXPECT_THAT(phone().sharedFile().toStdString(), ContainsRegex("/Quintry_RACING_[0-9-]{17}\\.png$"));
    EXPECT_TRUE(phone().sharedText().endsWith("Orlevant Ticket \n" + Settings::current().storePage));
    const QImage card(phone().sharedFile());
    // The size is checked with an ASSERT, because the pixel read next, at the left edge and half
    // way down, means something only at 540 by 960.
    ASSERT_EQ(card.size(), QSize(540, 960));
    EXPECT_EQ(card.pixelColor(3, 480), QColor(252, 199, 2)) << "the card's frame, at full size";

    back();
    EXPECT_TRUE(panelShown()) << "the back key closes only the sheet";
    back();
    EXPECT_EQ(state(), "MAIN_MENU");
    EXPECT_THAT(texts(), Not(Contains("MY SCORE")));
}

TEST_F(GameOver, AnAdvertShowsOnlyWhenSwitchedOnAndReadyAndTheRunWaitsForIt) {
    services().setPromotion({{"m_AdEnable", 1}});
    reachLobby();
    QStringList outcomes;
    const CVideoAdHelper* helper = findInScene<CVideoAdHelper>(driver().app().window().canvas()).first();
    // Each advert should report one outcome: the first is closed after 400 steps and counts as
    // completed, the second is closed at once and counts as failed.
    QObject::connect(helper, &CVideoAdHelper::adCompleted, [&] { outcomes << "completed"; });
    QObject::connect(helper, &CVideoAdHelper::adFailed, [&] { outcomes << "failed"; });

    play();
    crashWith(1);
    tap("OnRestartClicked");
    step(400);
    EXPECT_THAT(controls(), ElementsAre("Close"));
    tap("Close");
    waitUntil([] { return runner().startTimer; }, "the countdown");

    crashWith(1);
    tap("handleHomeScreen");
    EXPECT_EQ(phone().adverts().placement(), "home");
    tap("Close");
    EXPECT_THAT(outcomes, ElementsAre("completed", "failed"));

    // Each pass lacks one of the two conditions: first the adverts are switched on with none in
    // stock, then one is in stock but the switch is 2 instead of 1. Neither may show an advert or
    // add an outcome.
    for (const bool switchedOn : {true, false}) {
        phone().adverts().inStock = !switchedOn;
        CNetworkManager::NetworkManager->m_gameData.m_AdEnable = switchedOn ? 1 : 2;
        play();
        crashWith(1);
        tap("handleHomeScreen");
        EXPECT_THAT(controls(), Not(Contains("Close")));
    }
    EXPECT_THAT(outcomes, SizeIs(2));
}

} // namespace
