/*
 * Checks the way from the hub into the games and back. A launch shows a loading page, turns the
 * phone to landscape, loads the game's scene and sets that game's physics; leaving undoes this.
 * The tests interrupt that sequence at different points and look at the page stack, the
 * orientation, the loaded scene and the physics. These are shared by the whole app, so a launch
 * that is called off must leave no trace in them.
 */
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/scenes.h"
#include "events/games/game_physics.h"
#include "events/games/game_selection_page.h"
#include "events/store/celebrity_manager.h"
#include "support/event_journey.h"

using testing::Contains;

namespace {

class TaskGames : public EventJourney {
protected:
    void openSelection() {
        tap("OnTaskClick", 0);
        waitForPage("GAME_SELECTION_UI_PAGE");
    }
    // The scene being loaded is not the whole condition: the state must have changed, no event
    // page may cover the game, and the phone must lie in landscape.
    void waitForScene(const QString& name) {
        waitUntil([&] { return Scenes::get().isLoaded(name); }, name);
        EXPECT_EQ(state(), "CELEBRITY_GAME_ACTIVITY");
        EXPECT_THAT(pages(), testing::IsEmpty());
        EXPECT_TRUE(landscape());
    }
    bool landscape() { return phone().screenOrientation() == Orientation::Landscape; }
};

} // namespace

TEST_F(TaskGames, ThePoolSceneLeadsBackAndTakesItsPhysicsWithIt) {
    reachHub();
    openSelection();
    tap("OnPlayClick", 1);
    // Just under a second into the launch the loading page is up, but the phone is still in
    // portrait. The turn comes later.
    step(55);
    EXPECT_TRUE(showing("POTRAIT_LOADING_PAGE"));
    EXPECT_FALSE(landscape());
    waitForScene("PoolScene");
    EXPECT_EQ(CGameFSM::S_FSM->m_CelebrityManager->CurrentSelectedTask->taskID, 102);
    // The pool game runs with a finer physics step than the runner's 0.02, so it has to be put
    // back on leaving, as checked below.
    EXPECT_EQ(Time::physics().fixedDeltaTime, 0.006F);

    back();
    step(60);
    EXPECT_EQ(state(), "GAME_SELECTION_STATE");
    EXPECT_FALSE(landscape());
    EXPECT_EQ(Time::physics(), GamePhysics::runner);
}

TEST_F(TaskGames, TheDirectHandOverLoadsTheRunnerBehindNoEventScreen) {
    reachHub();
    openSelection();
    // Calls the page's method itself instead of tapping a control, and the launch must still end
    // with no page left over the scene.
    UIManager::S_UIManager->GetPagebyID<CGameSelectionUIPage>(UIPage::GAME_SELECTION_UI_PAGE)
        ->fordirectexit();
    waitUntil([] { return Scenes::get().isLoaded("1. Classic Runner"); }, "the runner's scene");
    EXPECT_EQ(state(), "CELEBRITY_GAME_ACTIVITY");
    EXPECT_THAT(pages(), testing::IsEmpty());
}

TEST_F(TaskGames, BackDuringTheLaunchCallsItOff) {
    reachHub();
    openSelection();
    tap("OnPlayClick", 1);
    back();
    // Two seconds are enough for a launch that had not really been stopped to show its effects.
    step(120);
    EXPECT_THAT(pages(), testing::UnorderedElementsAre("CELEBRITY_ACTIVITY_PAGE", "MAIN_HUD_PAGE"));
    EXPECT_FALSE(landscape());
    EXPECT_EQ(Time::physics(), GamePhysics::runner);
}

TEST_F(TaskGames, TheGameplayConfirmationLaunchesAgainAfterALaunchWasCalledOff) {
    reachHub();
    run("show GAMEPLAY_CONFIRMATION_PAGE");
    waitForPage("GAMEPLAY_CONFIRMATION_PAGE");
    tap("PlayGame");
    back();
    step(120);
    // If the first launch had gone through after all, the second half would prove nothing, so the
    // test stops here.
    ASSERT_FALSE(Scenes::get().isLoaded("1. Classic Runner"));

    run("show GAMEPLAY_CONFIRMATION_PAGE");
    waitForPage("GAMEPLAY_CONFIRMATION_PAGE");
    tap("PlayGame");
    waitForScene("1. Classic Runner");
}

TEST_F(TaskGames, ATabThatOvertakesTheLaunchKeepsTheHud) {
    reachHub();
    openSelection();
    // The tab is tapped just ahead of the play button. The later launch must give way and must not
    // take the HUD with it.
    run("tap OnLeaderBoardClick");
    run("tap OnPlayClick");
    step(120);
    EXPECT_THAT(pages(), testing::UnorderedElementsAre("CELEBRITY_LEADERBOARD_PAGE", "MAIN_HUD_PAGE"));
}

TEST_F(TaskGames, TheConfirmationPagesLaunchEvenWithTooFewTasks) {
    reachHub();
    for (const char* page : {"GAMEPLAY_CONFIRMATION_PAGE", "POOLPLAY_CONFIRMATION_PAGE"}) {
        run(QString("show ") + page);
        waitForPage(page);
        back();
        step(30);
        EXPECT_FALSE(showing(page));
        EXPECT_THAT(controls(), Contains("OnSettingClick"));
    }
    // With a single task listed there is none for the pool game to select. It starts all the same,
    // and the selected task ends up null.
    CGameFSM::S_FSM->ListofTaskID = {101};
    run("show POOLPLAY_CONFIRMATION_PAGE");
    tap("PoolPlayClick");
    waitForScene("PoolScene");
    EXPECT_EQ(CGameFSM::S_FSM->m_CelebrityManager->CurrentSelectedTask, nullptr);
}

TEST_F(TaskGames, ARunAfterThePoolGamePostsToTheBoardAndEarnsNoEventPoints) {
    reachHub();
    run("show POOLPLAY_CONFIRMATION_PAGE");
    tap("PoolPlayClick");
    waitForScene("PoolScene");
    tap("OnBackClick");

    tap("OnPlayClick");
    waitForScene("1. Classic Runner");
    EXPECT_EQ(Time::physics().fixedDeltaTime, 0.02F);
    tap("OnPlayButtonClick");
    tap("OnPlayButtonClick");
    // Fails the first post of the score, so that the run has to send it again.
    services().failOnce("/postDailyGameScore");
    run("hold on");
    // Plays until the first post has gone out, with a limit of 120 seconds in case the run does
    // not end.
    for (int seconds = 0; seconds < 120 && services().count("/postDailyGameScore") == 0; ++seconds)
        step(60);
    run("hold off");
    // Drops the failed post from the log, so the count of 1 below stands for the repeated one.
    services().clearLog();
    tap("OnBackClick");
    waitUntil([this] { return controls().contains("handleHomeScreen"); }, "the game-over panel");
    step(10);
    EXPECT_EQ(services().count("/postDailyGameScore"), 1) << "the failed post is retried as itself";
    EXPECT_EQ(state(), "CELEBRITY_GAME_ACTIVITY");
    EXPECT_GT(services().last("/postDailyGameScore").record("usc")["playerScore"].toInt(), 0);
    // The score goes to the daily board and not to the event, as the run was started without an
    // event task. The celebrity's score therefore stays 0.
    EXPECT_EQ(services().count("/updateDRAVScore"), 0);
    EXPECT_EQ(CGameFSM::S_FSM->m_userprofile->getUserCelebrityScore(1), 0);

    tap("handleHomeScreen");
    waitForPage("MAIN_MENU_PAGE");
    EXPECT_FALSE(Scenes::get().isLoaded("1. Classic Runner"));
    EXPECT_FALSE(landscape());
}
