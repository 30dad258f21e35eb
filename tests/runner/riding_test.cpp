/*
 * Rides the bike with scripted holds, tilts and keys and checks its gears, steering, barricades
 * and legacy mode. Most tests call start(), which returns when the countdown ends, then advance by
 * frames, 60 to a second. Results are read from runner() and the static SharedRunState, and
 * several tests write to these directly to reach a rare state without riding there.
 */
#include "ride.h"

#include "runner/legacy/game_balancing.h"
#include "runner/rider/bike_collider.h"
#include "runner/rider/runner_player.h"

using testing::Contains;

TEST_F(Ride, HoldingClimbsThroughTheGearsAndReleasingFallsToTheFloor) {
    start();
    SharedRunState::staticGodMode = true;
    run("hold on");
    frames(21 * second);
    EXPECT_EQ(seen("gear"), 6);
    EXPECT_FLOAT_EQ(runner().displayedSpeed(), 211.5);
    EXPECT_EQ(runner().playerObj->bikeAnimator->currentClip(), "Bike_Vibration_Super");
    run("hold off");
    frames(10 * second);
    EXPECT_EQ(seen("gear"), 1);
    EXPECT_FLOAT_EQ(runner().displayedSpeed(), 38.5);
}

TEST_F(Ride, ARampOfNoLengthEndsAtOnceEvenWhileTimeStands) {
    start();
    // Beyond the table the ramp's length is negative; at the very top of a gear it is 0.
    for (const auto& [gear, speed] : {std::pair{6, 220.0F}, {1, 70.0F}}) {
        // At a scale of 0 no time passes, so a ramp that waited for elapsed time would never end.
        for (const float scale : {1.0F, 0.0F}) {
            Time::setTimeScale(scale);
            frames(1);
            runner().cur_gear = gear;
            // The displayed speed is 1.5 times the stored one, so a shown 220 is planted as about
            // 146.7.
            runner().speed = speed / 1.5F;
            runner().captureCurSpeed = false;
            runner().UpdateSpeed();
            EXPECT_FLOAT_EQ(runner().displayedSpeed(),
                            runner().gearBalancingObj.getMaximumSpeed(gear) + 1.5F);
            // The first call finishes the ramp and the second shifts up: 1 becomes 2, while 6
            // stays 6 because it is the last gear.
            runner().UpdateSpeed();
            EXPECT_EQ(runner().cur_gear, std::min(gear + 1, 6));
        }
    }
}

TEST_F(Ride, TiltAndTouchSteerUpToTheRoadsEdge) {
    start();
    run("tilt 0.05");
    // Half a second lets the steering settle, so the next 60 frames measure a steady 6 units a
    // second.
    frames(30);
    const float before = bikeX();
    frames(second);
    EXPECT_NEAR(bikeX() - before, 6, 0.01);
    frames(2 * second);
    // Two more seconds at that rate would pass 11.4, so this is the edge holding the bike.
    EXPECT_FLOAT_EQ(bikeX(), 11.4F);

    runner().tiltOn = false;
    run("hold left");
    frames(second);
    EXPECT_NEAR(runner().playerObj->GetAccelerationValue(), -0.4, 0.01);
    EXPECT_FLOAT_EQ(bikeX(), -11.4F);
    run("hold off");
    frames(2 * second);
    // Touch steering fades after the release instead of stopping at once: from -0.4 to about -0.05
    // in two seconds.
    EXPECT_NEAR(runner().playerObj->GetAccelerationValue(), -0.05, 0.002);
}

TEST_F(Ride, TouchSteeringEndsWithTheRun) {
    start();
    runner().tiltOn = false;
    run("hold right");
    frames(second);
    crash();
    // The finger lifts only after the run has ended, so the steering has to be cleared without
    // help from a release during play. Otherwise the bike would drift in the next run.
    run("hold off");
    restart();
    waitUntil([] { return runner().startGameTimer; }, "the end of the countdown");
    const float x = bikeX();
    frames(10);
    EXPECT_EQ(bikeX(), x);
}

TEST_F(Ride, AnArrowKeyShavesACarWithATapAndCrossesALaneQuickly) {
    start();
    const auto movedByHolding = [&](int key, int held) {
        const float before = bikeX();
        // The 30 frames after the release are counted too, so the result includes any glide.
        for (const auto& [type, count] : {std::pair{QEvent::KeyPress, held}, {QEvent::KeyRelease, 30}}) {
            QKeyEvent event(type, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&driver().app().window(), &event);
            frames(count);
        }
        return bikeX() - before;
    };
    const float tapped = movedByHolding(Qt::Key_Right, 5);
    EXPECT_GT(tapped, 0.2);
    // A tap has to move the bike visibly yet stay well inside the near-miss reach, or fine
    // steering beside a car would be impossible.
    EXPECT_LT(tapped, Road::nearMissReach * 0.6);
    EXPECT_LT(movedByHolding(Qt::Key_Left, 22), -6);
}

TEST_F(Ride, BarricadesEndARunOnlyAfterItsFirstSeconds) {
    start();
    const auto* body = runner().findChild<BikeColliderScript*>();
    body->OnTriggerEnter("Barricade");
    EXPECT_FALSE(SharedRunState::playerCollided);

    // The first barricades stand under the metro.
    runner().levelBalancingObj.delayTimeBeforeSpawn = 999;
    run("hold on");
    run("tilt 1");
    frames(15 * second);
    EXPECT_FALSE(SharedRunState::playerCollided);
    waitUntil([] { return SharedRunState::playerCollided; });
    EXPECT_GT(clock(), 0);
}

TEST_F(Ride, TheLegacyModeSpeedsUpByItselfAndScoresDistance) {
    start({"--play-mode", "legacy"});
    frames(5 * second);
    EXPECT_FLOAT_EQ(runner().speed, 60);
    run("hold on");
    frames(30);
    EXPECT_FLOAT_EQ(runner().speed, 80);
    EXPECT_GT(runner().worldCamRef.fieldOfView, 80);
    run("hold off");
    frames(50);
    EXPECT_TRUE(SharedRunState::boostStatus);
    frames(15);
    EXPECT_FALSE(SharedRunState::boostStatus);
    EXPECT_NEAR(SharedRunState::playerScore, runner().totalDistanceCovered / 36, 0.05);

    // Two steps that fall due together are taken in two frames.
    SharedRunState::totalGameTimeCounter = 31;
    // The first frame takes one step to 67, the second the other to 74, and the third shows that
    // no further step was due.
    for (const float topSpeed : {67.0F, 74.0F, 74.0F}) {
        frames(1);
        EXPECT_EQ(SharedRunState::internalMaxSpeed, topSpeed);
    }
    EXPECT_THAT(texts(), Contains("Speed Up"));
    EXPECT_EQ(seen("cars"), QJsonArray());

    const float before = clock();
    nearMiss(1);
    // A near miss adds about 2 seconds; the tolerance covers the few frames spent waiting for it.
    EXPECT_NEAR(clock() - before, 2, 0.1);

    runner().gameBalancingSCriptRef->DebugGameBalancing(1);
    crash();
    EXPECT_EQ(SharedRunState::internalMaxSpeed, 65);
    EXPECT_EQ(SharedRunState::trafficSpawnTime, 2.5);
}
