/*
 * Posts best scores against the simulated services and checks which requests go out, in what order
 * and what a failure leaves behind. A best goes to the master board, then to the daily board
 * unless the player has won before, and then into the saved profile. LAST_SCORE holds the score
 * until that save is through and then becomes -1, which is how the tests know that the chain has
 * ended and how a later launch knows that a score is still owed.
 */
#include "support/journey.h"

#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "platform/pref_store.h"

using namespace testing;

class ScorePosts : public Journey {
protected:
    const QString player = "9876543210";
    const QString master = "POST /postMasterGameScore";
    const QString daily = "POST /postDailyGameScore";
    const QString save = "POST /savePlayerProfile";

    static CNetworkManager& network() { return *CNetworkManager::NetworkManager; }

    /// As the game-over step does.
    void postBest(qint64 score, int run = 1) {
        // Emptying the log first keeps the requests of the way to the lobby out of the later
        // checks. The score is put into the preferences and the profile before the routine starts,
        // because the post is one part of a longer chain that ends in saving them.
        services().clearLog();
        PrefStore::SetLong("LAST_SCORE", score);
        PrefStore::SetString("BestScore", QString::number(score));
        CGameFSM::S_FSM->m_EventUserProfile.HighestScore = QString::number(score);
        network().StartRoutine(network().SendGameScoreMasterDump(score, run));
    }

    QList<int> scoresSent(const QString& pattern) {
        QList<int> scores;
        for (const LoggedRequest& request : services().requests(pattern))
            scores << request.record("usc")["playerScore"].toInt();
        return scores;
    }

    QString storedBest() { return services().profile(player, "100")["HighestScore"].toString(); }
    void waitUntilSettled() {
        waitUntil([] { return PrefStore::GetLong("LAST_SCORE") == -1; }, "the profile save");
    }
};

TEST_F(ScorePosts, ABestGoesToBothBoardsUnlessThePlayerHasWonBefore) {
    services().setPromotion({{"m_LeaderboardID", "L7"}});
    reachLobby();
    postBest(12345);
    waitUntilSettled();
    EXPECT_THAT(services().calls(), ElementsAre(master, daily, save));
    EXPECT_THAT(services().last(master).fieldNames(), ElementsAre("uid", "udi", "usc"));
    EXPECT_EQ(services().last(daily).field("usc"),
              R"({"celebrityID":0,"leaderboardID":"L7","sanityCheck":"9876543210012345",)"
              R"("playerScore":12345,"playerName":"Asha Rider","avatarID":""})");

    // The player now has a daily entry, and going to the lobby again lets the app read it. The
    // next best then skips the daily board but still reaches the master board and the profile.
    services().addDailyScore(player, "Asha Rider", 1000000, 2);
    reachLobby();
    postBest(20000);
    waitUntilSettled();
    EXPECT_THAT(services().calls(), ElementsAre(master, save));
    EXPECT_EQ(storedBest(), "20000");
}

TEST_F(ScorePosts, TheRetryRepeatsTheFailedStepAloneEvenWhileTimeStandsStill) {
    reachLobby();
    QList<int> runs;
    QObject::connect(&network(), &CNetworkManager::masterScorePosted, [&](int run) { runs << run; });
    // With scaled time stopped, a wait on game time in the chain or in its retry would hang the
    // test.
    Time::setTimeScale(0);
    for (int failing = 1; failing <= 3; ++failing) {
        QStringList expected{master, daily, save};
        // The failed step is expected twice in a row and the others once. For failing = 2 the list
        // becomes master, daily, daily, save.
        expected.insert(failing, expected[failing - 1]);
        services().failNth(failing, Fault::status());
        postBest(failing * 100, failing);
        tap("OnBackClick");
        waitUntilSettled();
        EXPECT_EQ(services().calls(), expected);
        EXPECT_EQ(storedBest(), QString::number(failing * 100));
        EXPECT_THAT(pages(), ElementsAre("MAIN_MENU_PAGE"));
        EXPECT_FALSE(CGameFSM::S_FSM->loading->isVisible());
    }
    // The signal comes once for each score. In the first round the master post was sent twice, yet
    // run 1 is listed once.
    EXPECT_THAT(runs, ElementsAre(1, 2, 3));
}

TEST_F(ScorePosts, SeveralFailuresShareOneDialogAndNoSuccessClosesIt) {
    reachLobby();
    // The master board fails until heal() is called, while the other two faults are used up by the
    // first request that meets them.
    services().fail(master);
    services().failOnce(daily);
    services().failOnce("/getDailyLeaderboardPosition");
    postBest(900);
    network().StartRoutine(network().SendGameScoreTournamentLeaderboard(300));
    run("tap OnLB_click");
    step(5);
    // This daily post succeeds while the dialog is open. It must neither close the dialog nor be
    // repeated by the retry, so 200 is missing from the scores expected below.
    network().StartRoutine(network().SendGameScoreTournamentLeaderboard(200));
    step(5);
    EXPECT_EQ(PrefStore::GetLong("LAST_SCORE"), 900);

    services().heal();
    services().clearLog();
    tap("OnBackClick");
    waitUntilSettled();
    EXPECT_THAT(scoresSent(master), ElementsAre(900));
    EXPECT_THAT(scoresSent(daily), UnorderedElementsAre(300, 900));
    EXPECT_EQ(services().count("/getDailyLeaderboardPosition"), 1);
}

TEST_F(ScorePosts, ABestThatTheAppDidNotLiveToSaveIsSentAtTheNextLaunch) {
    reachLobby();
    services().failOnce(master);
    postBest(5000);
    // The failure has to be on the page before the app is started again, so that the score is
    // truly left unsent.
    waitForPage("NO_INTERNET_PAGE");
    services().clearLog();

    reachLobby();
    waitUntilSettled();
    EXPECT_THAT(scoresSent(master), ElementsAre(5000));
    // The score sent late goes to the master board and into the profile, but not to the daily
    // board.
    EXPECT_THAT(scoresSent(daily), IsEmpty());
    EXPECT_EQ(storedBest(), "5000");
}

TEST_F(ScorePosts, AProfileThatWasNeverReadIsNotSavedOver) {
    services().setProfile(player, {{"Name", "Asha"}, {"HighestScore", "7000"}, {"HighestRank", "0"}}, "100");
    reachLobby();
    // A forced update stops this launch before the profile is read. The resume below lifts the
    // demand, so the lobby opens with the 7000 held by the service still unknown to the app.
    services().setPromotion({{"m_forceUpdate", "9"}});
    launch();
    waitForState("TOUCH_TO_START_STATE");
    services().setPromotion({{"m_forceUpdate", "1"}});
    network().StartRoutine(network().GetOnResumeDetails());
    step(2);
    tap("OnTouchClick");

    postBest(100);
    // No profile save is expected here, so the test runs a fixed number of frames instead of
    // waiting for one.
    step(10);
    EXPECT_THAT(scoresSent(daily), ElementsAre(100));
    EXPECT_EQ(storedBest(), "7000");
}

TEST_F(ScorePosts, TheLoadTestStopsAtAHundredPosts) {
    reachLobby();
    // Starting at 97 leaves room for three posts before the counter reaches its limit of 100.
    network().nn = 97;
    CGameFSM::S_FSM->showlb_fortest();
    step(10);
    EXPECT_EQ(network().nn, 100);
    EXPECT_EQ(services().count("POST /postGameScore"), 3);
}
