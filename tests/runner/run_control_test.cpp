/*
 * Follows a run through its countdown, clock, pause, crash, restart and the way home. Two runners
 * can exist: the lobby's own, and one in a game scene loaded on top, which takes over runner() and
 * the state machine's pointers until it is unloaded. Both share the static SharedRunState and the
 * global time scale, so much of this checks that one run, or one runner, leaves nothing behind for
 * the next.
 */
#include "ride.h"

#include "core/fsm/game_fsm.h"
#include "core/scenes/scene_loader.h"
#include "runner/game_over/game_over_page.h"
#include "runner/legacy/game_balancing.h"
#include "runner/rider/runner_player.h"
#include "runner/sound/sound_script.h"

#include <QJsonDocument>

using testing::Contains;
using testing::Not;

TEST_F(Ride, TheClockWaitsForTheCountdownThenRunsOut) {
    openLobby();
    EXPECT_FALSE(run("look").contains("run"));
    tap("Playclick");
    EXPECT_EQ(state(), "RACE_GAME");
    tap("OnTouchtostart");
    run("tilt 0.5");
    frames(110);
    // The tilt is already applied, yet neither the clock nor the bike may move before the
    // countdown ends.
    EXPECT_EQ(clock(), 45);
    EXPECT_FLOAT_EQ(bikeX(), -2.75);
    run("tilt 0");
    frames(70);
    // 180 frames make 3 seconds, of which the countdown took about 2, leaving 44 of the 45.
    EXPECT_NEAR(clock(), 44, 0.1);
    EXPECT_THAT(analyticsEvents(), Contains("Event_Racing_Game_Started_First_Time"));

    // clock() returns a reference, so this sets the game's own counter. The warning shows at 15
    // and must go again once the time is back at 18.
    clock() = 15;
    frames(1);
    EXPECT_TRUE(runner().DangerEndgameObj->isVisible());
    EXPECT_TRUE(runner().soundScriptRef->timerRunOut->isPlaying());
    clock() = 18;
    frames(1);
    EXPECT_FALSE(runner().DangerEndgameObj->isVisible());
    EXPECT_FALSE(runner().soundScriptRef->timerRunOut->isPlaying());

    clock() = 0.5;
    frames(second);
    EXPECT_TRUE(seen("over").toBool());
    EXPECT_TRUE(runner().gameOverPanel->isVisible());
    EXPECT_FALSE(runner().DangerEndTimeText->isVisible());
}

TEST_F(Ride, ACrashRollsIntoTheGameOverAndARestartBeginsAfresh) {
    start();
    run("hold on");
    frames(12 * second);
    nearMiss(1);
    run("hold off");
    placeCar(0);
    waitUntil([] { return SharedRunState::playerCollided; });
    EXPECT_EQ(seen("nearMisses"), 1);
    // Kept to show that traffic stands still while the crash plays out.
    const QJsonValue cars = seen("cars");
    // The game over comes between 49 and 53 frames after the collision, not at the collision
    // itself.
    frames(48);
    EXPECT_FALSE(SharedRunState::gameOver);
    frames(5);
    EXPECT_TRUE(SharedRunState::gameOver);
    EXPECT_EQ(seen("cars"), cars);

    waitUntil([&] { return controls().contains("OnRestartClicked"); });
    tap("OnRestartClicked");
    frames(55);
    // Time stands still through the restart's countdown and runs again somewhere between 55 and 65
    // frames.
    EXPECT_EQ(Time::timeScale(), 0);
    frames(10);
    EXPECT_EQ(Time::timeScale(), 1);
    const QJsonObject fresh = run("look")["run"].toObject();
    for (const char* zero : {"score", "nearMisses"})
        EXPECT_EQ(fresh[zero], 0) << zero;
    EXPECT_EQ(fresh["clock"], 45);
    EXPECT_EQ(fresh["gear"], 1);
    EXPECT_EQ(fresh["cars"], QJsonArray());
    frames(5 * second);
    EXPECT_FALSE(SharedRunState::gameOver);
    EXPECT_TRUE(runner().playerCamRef.active);
}

TEST_F(Ride, ResumingCountsDownEvenWhenInterrupted) {
    start();
    // The second pause cuts the first countdown short after 140 frames. A leftover from that one
    // would start time early in the second pass, so each resume has to count down in full, ending
    // within 155 frames.
    for (int pause = 0; pause < 2; ++pause) {
        run("pause");
        run("resume");
        frames(140);
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_TRUE(runner().init321AnimObj->isVisible());
    }
    frames(15);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(runner().init321AnimObj->isVisible());
}

TEST_F(Ride, PausingLeavesTheTutorialAlone) {
    openLobby();
    tap("Playclick");
    run("pause");
    run("resume");
    // Four seconds is longer than a resume countdown, so time would be running by now if resuming
    // had started one here.
    frames(4 * second);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(SharedRunState::totalGameTimeCounter, 0);
}

TEST_F(Ride, AfterGoingHomeTheRunIsSilentAndUnseen) {
    for (const char* mode : {"touch", "legacy"}) {
        SCOPED_TRACE(mode);
        start({"--play-mode", mode});
        // If the clock went on in the lobby, the 8 seconds below would take it from 20 to about
        // 12, under the 15 at which the warning shows.
        clock() = 20;
        crash();
        // A finger still down on the way home, and taps in the lobby, boost nothing.
        run("hold on");
        frames(2);
        back();
        waitForPage("MAIN_MENU_PAGE");
        run("hold off");
        frames(2);
        run("hold on");
        frames(8 * second);
        EXPECT_FALSE(runner().soundScriptRef->timerRunOut->isPlaying());
        EXPECT_EQ(runner().soundScriptRef->engineSound->engineCurrentRPM, 0);
        EXPECT_FALSE(SharedRunState::boostStatus);
        EXPECT_FALSE(runner().DangerEndgameObj->isVisible());
        EXPECT_TRUE(CGameFSM::S_FSM->m_commonBG->isVisible());
        run("hold off");
        // Without a run in progress, pausing must not stop time and resuming must not show a
        // countdown.
        run("pause");
        EXPECT_EQ(Time::timeScale(), 1);
        run("resume");
        frames(second);
        EXPECT_FALSE(runner().init321AnimObj->isVisible());

        play();
        EXPECT_NEAR(clock(), 45, 0.1);
        EXPECT_FALSE(SharedRunState::gameOver);
        EXPECT_EQ(SharedRunState::bikeSpeedIncre, 0);
        EXPECT_FALSE(CGameFSM::S_FSM->m_commonBG->isVisible());
    }
}

TEST_F(Ride, TheLobbysRunnerRestsWhileAGameSceneIsLoaded) {
    openLobby();
    CGameFSM& fsm = *CGameFSM::S_FSM;
    // Taken before the scene loads, because afterwards runner() and fsm.gameover lead to the new
    // scene's objects.
    Runner_SceneManager* const lobby = &runner();
    GameOverPage* const lobbyPanel = fsm.gameover;
    CGameFSM::curGameSceneToLoad = SceneName::Runner;
    fsm.TransitionTo(CGameState::CELEBRITY_GAME_ACTIVITY);
    logicScript::loadTurbexScene();
    frames(3);
    // The checks that follow mean nothing unless a second runner has taken over.
    ASSERT_NE(&runner(), lobby);
    EXPECT_FALSE(lobby->isActiveAndEnabled());
    EXPECT_EQ(fsm.m_RunnerSceneManager, &runner());
    EXPECT_NE(fsm.gameover, lobbyPanel);

    tap("OnPlayButtonClick");
    tap("OnPlayButtonClick");
    frames(4 * second);
    // Four seconds less the 2 of the countdown leave 43.
    EXPECT_NEAR(clock(), 43, 0.2);
    crash();
    tap("handleHomeScreen");
    waitForPage("MAIN_MENU_PAGE");
    EXPECT_FALSE(logicScript::isScene_CurrentlyLoaded(SceneName::Runner));
    EXPECT_EQ(run("look")["orientation"], "portrait");
    // The scene's objects are gone by now, so the state machine and Runner_Player::get must lead
    // back to the lobby's, or the next run would use dangling pointers.
    EXPECT_EQ(fsm.m_RunnerSceneManager, lobby);
    EXPECT_EQ(fsm.gameover, lobbyPanel);
    EXPECT_EQ(Runner_Player::get, lobby->playerObj);

    play();
    frames(second);
    EXPECT_FALSE(SharedRunState::playerCollided);
    EXPECT_NEAR(clock(), 44, 0.1);
}

TEST_F(Ride, TheLegacyTuningOutlastsTheWakeOfEitherController) {
    start({"--play-mode", "legacy"});
    GameBalancing& ladder = *runner().gameBalancingSCriptRef;
    ladder.DebugGameBalancing(1);
    ladder.DebugGameBalancing(14);
    crash();
    // Reads the shared values anew at each call, so a runner that overwrites them on waking is
    // caught.
    const auto tuning = [] {
        return std::tuple{SharedRunState::leftRightMovementSpeed, SharedRunState::internalMaxSpeed,
                          SharedRunState::trafficSpawnTime};
    };
    const auto tuned = std::tuple{125, 65.0F, 2.5F};
    ASSERT_EQ(tuning(), tuned);

    tap("handleHomeScreen");
    CGameFSM::curGameSceneToLoad = SceneName::Runner;
    CGameFSM::S_FSM->TransitionTo(CGameState::CELEBRITY_GAME_ACTIVITY);
    logicScript::loadTurbexScene();
    waitUntil([&] { return controls().contains("OnPlayButtonClick"); }, "the start panel");
    // The new scene's controllers have woken by now and must not have put their own starting
    // values back.
    EXPECT_EQ(tuning(), tuned);
    tap("OnPlayButtonClick");
    back();
    frames(3);
    EXPECT_EQ(tuning(), tuned);

    CGameFSM::S_FSM->ChangeToMainmenuState();
    play();
    frames(6 * second);
    // The lobby's runner rides up to the tuned maximum of 65, not just the 60 of an untuned legacy
    // run.
    EXPECT_FLOAT_EQ(runner().speed, 65);
}

TEST_F(Ride, LeavingBeforeAGameTasksRunTakesTheCoverAwayAgain) {
    openLobby();
    CGameFSM::curGameSceneToLoad = SceneName::Runner;
    CGameFSM::S_FSM->TransitionTo(CGameState::CELEBRITY_GAME_ACTIVITY);
    logicScript::loadTurbexScene();
    // The start panel leaves only by its own control.
    waitUntil([&] { return controls().contains("OnPlayButtonClick"); }, "the start panel");
    // Back is ignored while the start panel is up, so the scene must still be loaded.
    back();
    frames(2);
    EXPECT_TRUE(logicScript::isScene_CurrentlyLoaded(SceneName::Runner));
    tap("OnPlayButtonClick");
    back();
    EXPECT_FALSE(logicScript::isScene_CurrentlyLoaded(SceneName::Runner));
    EXPECT_TRUE(showing("INGAME_LOADING_PAGE"));
    // The loading page covers the way out and has to leave by itself within 70 frames.
    frames(70);
    EXPECT_THAT(pages(), Not(Contains("INGAME_LOADING_PAGE")));
}

TEST_F(Ride, TheSameSeedAndInputGiveTheSameRunHoweverOftenItIsDrawn) {
    const auto rideDrawing = [&](int drawsPerFrame) {
        openLobby();
        // Nor does it matter how long the player lingered in the lobby.
        frames(second + drawsPerFrame);
        play();
        Autopilot pilot(driver(), Autopilot::careful);
        for (int frame = 0; frame < 25 * second && pilot.ride(1); ++frame) {
            for (int draw = 0; draw < drawsPerFrame; ++draw)
                emit Loop::get().drawing(float(draw) / float(drawsPerFrame));
        }
        // Makes sure the ride met traffic, as two uneventful runs would match too easily.
        EXPECT_GT(SharedRunState::nearMissCounter, 0);
        return QJsonDocument(run("look")["run"].toObject()).toJson(QJsonDocument::Compact).toStdString();
    };
    const std::string undrawn = rideDrawing(0);
    EXPECT_EQ(rideDrawing(2), undrawn);
}
