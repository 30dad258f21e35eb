/*
 * Plays the screens around the start of a run and reads back the texts, controls and pages that
 * they show. A test reaches the lobby, taps controls by name, then steps a number of frames before
 * it checks, since timers and popups move on as frames pass. The run's state is read through
 * Runner_SceneManager::get, which needs the runner scene to be loaded first.
 */
#include "core/fsm/game_fsm.h"
#include "core/scenes/scene_loader.h"
#include "engine/scene_object.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/scoring/near_miss.h"
#include "runner/start/start_screens.h"
#include "support/journey.h"

using namespace testing;

using StartScreens = Journey;

TEST_F(StartScreens, TheTutorialHoldsTimeUntilItIsTouched) {
    reachLobby({"--sim", ""});
    tap("Playclick");
    step(200);
    EXPECT_THAT(controls(), ElementsAre("OnTouchtostart"));
    EXPECT_EQ(Time::timeScale(), 0);

    // Time stands at a scale of zero here, so the 200 frames above have not started the run; the
    // key press does.
    driver().pressKey(Qt::Key_Space);
    step(2);
    EXPECT_THAT(pages(), IsEmpty());
    EXPECT_THAT(texts(), IsSupersetOf({"3", "45"}));
    step(125);
    EXPECT_THAT(texts(), Contains("44"));
}

TEST_F(StartScreens, AGameTasksRunStartsWithItsChoicesByPlayOrByTurningThePhone) {
    for (const bool byTurning : {false, true}) {
        reachLobby({"--sim", ""});
        CGameFSM::S_FSM->favouriteselectedID = 2;
        phone().setScreenOrientation(Orientation::Landscape);
        Scenes::get().loadAdditive(SceneName::Runner);
        tap("OnPlayButtonClick");
        const Runner_SceneManager& runner = *Runner_SceneManager::get;
        EXPECT_TRUE(
            findInScene<PreGameStartPage>(&runner).first()->favCelbImage->source().endsWith("2_start.jpg"));

        tap("OnTwoWayTrafficClick");
        tap("OnTiltClick");
        tap("OnTouchDebugClick", 1);
        tap("OnTouchDebugClick", 2);
        EXPECT_THAT(texts(), IsSupersetOf({"2 Way Traffic", "Touch", "1.10", "0.90"}));
        EXPECT_TRUE(runner.twoWayTrafficOn && !runner.tiltOn && !runner.gameStarted());

        run(byTurning ? "turn landscape" : "tap OnPlayButtonClick");
        step(125);
        EXPECT_TRUE(runner.startGameTimer);
    }
}

using RunnerHud = Journey;

TEST_F(RunnerHud, ANearMissOnEitherSideShowsItsPopupForASecond) {
    reachLobby({"--sim", ""});
    tap("Playclick");
    tap("OnTouchtostart");
    // Calls the trigger on both sides directly, so no car has to be placed; two sides give two
    // popups.
    for (BikeNearMissScript* side : findInScene<BikeNearMissScript>(Runner_SceneManager::get))
        side->OnTriggerEnter("Car");
    step(10);
    EXPECT_EQ(texts().count("NEAR MISS"), 2);
    step(55);
    EXPECT_THAT(texts(), Not(Contains("NEAR MISS")));
}
