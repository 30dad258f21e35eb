/*
 * Follows a finished task through its chain of requests: claim the reward, post the score, save
 * the profile, reload the celebrity data. Each test finishes a task directly through the state
 * machine, makes one of those requests fail, hang or return garbage, and then restarts the app or
 * enters the events again. What counts is the score stored by the services, and that no pending
 * result is left behind. The fixture clears the request log after reaching the hub, so the counts
 * cover the chain alone.
 */
#include "backend/profile/pending_result.h"
#include "core/fsm/game_fsm.h"
#include "events/store/celebrity_manager.h"
#include "support/event_journey.h"

#include <QJsonArray>
#include <nlohmann/json.hpp>

namespace {

constexpr const char* claim = "/updateDRAVReward";
constexpr const char* scorePost = "POST /updateDRAVScore";
constexpr const char* savingTheProfile = "POST /savePlayerProfile";
constexpr const char* reload = "/getDRAVCelebrity1";

constexpr int qrTask = 301;
constexpr int qrScore = 5000;
constexpr int checkinTask = 201;
constexpr int checkinScore = 3000;

/// What follows a finished task, started from the hub so that no task page takes part.
class TaskChain : public EventJourney {
protected:
    void SetUp() override {
        reachHub();
        services().clearLog();
    }

    static void finish(int taskID) {
        CCelebrityManager& store = *CGameFSM::S_FSM->m_CelebrityManager;
        store.CurrentSelectedTask = store.getCelebrityTask(1, taskID);
        CGameFSM::S_FSM->sendScoreToGPlay(-1);
    }

    void waitUntilHeld() {
        waitUntil([this] { return services().held() > 0; }, "the held request");
    }

    void enterAgain() {
        tap("LeaveEvents");
        openEvents();
    }

    // The app is closed while the faults still stand, so that only the restarted app meets healthy
    // services.
    void restart() {
        close();
        services().heal();
        reachHub();
    }
};

TEST_F(TaskChain, ClaimsTheRewardPostsTheScoreSavesTheProfileAndReloads) {
    finish(qrTask);
    // The second finish comes before any frame has run, and must add neither a request nor points.
    finish(qrTask);
    step(10);
    EXPECT_EQ(services().calls(),
              (QStringList{"GET /updateDRAVReward", scorePost, savingTheProfile, "GET /getDRAVCelebrity1"}));
    const LoggedRequest post = services().last(scorePost);
    EXPECT_EQ(post.fieldNames(), (QStringList{"uid", "udi", "usc"}));
    EXPECT_EQ(post.record("usc")["playerScore"].toInt(), qrScore);
    EXPECT_EQ(post.headers["sanitycheck"], QString(player) + "15000");
    EXPECT_EQ(storedScore(), qrScore);
    EXPECT_FALSE(PendingResult::exists());
}

TEST_F(TaskChain, ATaskIsCreditedOnceWhicheverRequestFailsAndWhereverTheAppIsKilled) {
    // Kept so that each of the twelve runs, four requests by three faults, starts from the same
    // unpaid profile.
    const QJsonObject before = services().profile(player);
    for (const char* request : {claim, scorePost, savingTheProfile, reload}) {
        for (const Fault& fault :
             {Fault::refused(), Fault::cutOff().afterEffect(), Fault::hold().afterEffect()}) {
            SCOPED_TRACE(request + (" with fault " + std::to_string(fault.kind)));
            services().clearLog();
            services().failOnce(request, fault);
            finish(qrTask);
            // A held request stands for an app killed in mid-flight. The other two faults surface
            // as the no-internet page, from which the player goes back to the start screen and
            // enters again.
            if (fault.kind == Fault::Hold) {
                waitUntilHeld();
                restart();
            } else {
                waitForPage("NO_INTERNET_PAGE");
                EXPECT_FALSE(showing("INGAME_LOADING_PAGE"));
                tap("OnBackClick");
                waitForState("TOUCH_TO_START_STATE");
                tap("OnTouchClick");
                EXPECT_EQ(pages(), QStringList{"MAIN_MENU_PAGE"});
                openEvents();
            }
            EXPECT_EQ(storedScore(), qrScore);
            EXPECT_EQ(services().last(scorePost).record("usc")["playerScore"].toInt(), qrScore);
            // Only an unanswered claim is repeated. Qt may add a resend of its own on a cut connection.
            EXPECT_EQ(services().count(claim) > 1, request == claim);
            EXPECT_FALSE(PendingResult::exists());
            EXPECT_FALSE(showing("FEEDBACK_PAGE"));

            // The next entry is not swallowed, and adds nothing.
            enterAgain();
            EXPECT_EQ(storedScore(), qrScore);
            services().setProfile(player, before);
            enterAgain();
        }
    }
}

TEST_F(TaskChain, ASaveThatOnlySeemedToSucceedIsMadeGoodAtTheNextEntry) {
    services().failOnce(savingTheProfile, Fault::garbage());
    finish(qrTask);
    step(10);
    EXPECT_EQ(storedScore(), 0);
    restart();
    enterAgain();
    EXPECT_EQ(storedScore(), qrScore);
    // The repair comes from the unsaved result, not from a second claim, so the count stays at
    // one.
    EXPECT_EQ(services().count(claim), 1);
}

TEST_F(TaskChain, ATaskFinishedBeforeThePreviousOneIsSavedLosesNeither) {
    // Unlike failOnce, this holds both score posts, so neither task is saved when the app closes.
    // Afterwards 5000 + 3000 must be stored, with one claim for each task.
    services().fail(scorePost, Fault::hold());
    finish(qrTask);
    waitUntilHeld();
    finish(checkinTask);
    waitUntil([this] { return services().held() == 2; }, "the second score post");
    restart();
    EXPECT_EQ(storedScore(), qrScore + checkinScore);
    EXPECT_EQ(services().count(claim), 2);
}

TEST_F(TaskChain, LeavingForTheLobbyWaitsForTheSaveAndIsNotPulledBack) {
    services().failOnce(savingTheProfile, Fault::hold());
    finish(qrTask);
    waitUntilHeld();
    CGameFSM::S_FSM->LeaveEvents();
    step(10);
    EXPECT_EQ(state(), "CELEBRITY_ACTIVITY");
    services().release();
    waitForState("MAIN_MENU");
    // Leaves time for late replies of the chain, which must not bring the event pages back over
    // the lobby.
    step(30);
    EXPECT_EQ(pages(), QStringList{"MAIN_MENU_PAGE"});
    EXPECT_EQ(storedScore(), qrScore);
}

TEST_F(TaskChain, AResultOfAnEventThatHasEndedIsDropped) {
    services().fail(claim);
    finish(qrTask);
    waitForPage("NO_INTERNET_PAGE");
    // Moves the server's clock past the event's end before the restart, so the result still
    // pending is discarded instead of posted.
    services().editProgramme([](auto& document) { document["m_serverTime"] = "01/01/2099 00:00:00"; });
    restart();
    EXPECT_FALSE(PendingResult::exists());
    EXPECT_EQ(services().count(scorePost), 0);
}

} // namespace
