/*
 * Plays near misses, combos and wheelies on a ride and checks the time, score, HUD and camera that
 * come of them. Tests start the ride, place cars or call nearMiss() with a side, and let frames
 * pass before reading shared state such as SharedRunState::playerScore. Some set counters or
 * balancing tables directly, and do so after start(), so that only the effect under test moves the
 * numbers.
 */
#include "ride.h"

#include "runner/rider/runner_player.h"
#include "runner/scoring/combo_script.h"
#include "runner/scoring/wheelie.h"
#include "runner/speed/speedometer.h"

using testing::Contains;

TEST_F(Ride, OnlyACloseVehicleEarnsTime) {
    start();
    placeCar(Road::nearMissReach + 0.1F);
    frames(second);
    EXPECT_EQ(seen("nearMisses"), 0);

    const float before = clock();
    nearMiss(-1);
    EXPECT_NEAR(clock() - before, 0.25, 0.1);
    EXPECT_THAT(texts(), Contains("+0.25s"));
    frames(70);
    EXPECT_THAT(texts(), testing::Not(Contains("+0.25s")));
    EXPECT_EQ(seen("nearMisses"), 1);
}

TEST_F(Ride, NearMissesOnBothSidesWithinTwoSecondsAreAScissor) {
    start();
    // Without the speed table no points come from riding, so the score holds the scissors alone,
    // at 20 each.
    runner().scoreBalancingObj.listOfSocreSpeedCalculator.clear();
    SharedRunState::playerScore = 0;
    const struct {
        int wait;
        float side;
        // The last column is the running total. The second pass comes 125 frames after the first
        // and is too late; the third follows on the other side after 110 and counts; the fifth is
        // on the same side as the fourth and does not.
        int scissors;
    } passes[] = {{0, -1, 0}, {125, 1, 0}, {110, -1, 1}, {30, 1, 2}, {30, 1, 2}};
    for (const auto& [wait, side, scissors] : passes) {
        frames(wait);
        nearMiss(side);
        frames(1);
        EXPECT_EQ(SharedRunState::playerScore, 20 * scissors);
    }
    EXPECT_TRUE(runner().scissorObj->isVisible());

    frames(125);
    placeCar(-0.5);
    placeCar(0.5);
    frames(30);
    EXPECT_EQ(runner().scissorCountText->text(), "3");
}

TEST_F(Ride, TheComboRisesWithTheNearMisses) {
    start();
    // The fills fit levels that begin at 4, 12, 28 and 60 near misses: 5 gives (5 - 4) / 8 = 0.125
    // and 59 gives (59 - 28) / 32 = 0.96875.
    const std::tuple<int, int, float> steps[] = {
        {3, 1, 0.75}, {5, 2, 0.125}, {12, 3, 0}, {59, 4, 0.96875}, {70, 5, 1}};
    for (const auto& [count, multiplier, fill] : steps) {
        SharedRunState::nearMissCounter = count;
        frames(1);
        EXPECT_EQ(runner().comboObj->multiplierText->text(), QString::number(multiplier) + 'X');
        EXPECT_EQ(runner().comboObj->fillObject->fillAmount(), fill);
    }
}

TEST_F(Ride, FourNearMissesBuyAWheelieOfSevenSeconds) {
    start();
    runner().levelBalancingObj.delayTimeBeforeSpawn = 999;
    for (int charge = 0; charge < 4; ++charge) {
        // The key is pressed with zero to three near misses saved up, and none of these may start
        // a wheelie.
        driver().pressKey(Qt::Key_Up);
        frames(second);
        EXPECT_FALSE(runner().wheelieOn);
        nearMiss(1);
    }
    frames(second);
    tap("OnClickedWheelie");
    ASSERT_TRUE(seen("wheelie").toBool());

    // The lift takes the steering away, and points come every frame.
    const float x = bikeX();
    const float score = SharedRunState::playerScore;
    run("tilt -0.02");
    frames(20);
    EXPECT_EQ(bikeX(), x);
    EXPECT_GE(SharedRunState::playerScore - score, 20 * 0.03 - 0.001);
    run("tilt 0");

    frames(390);
    EXPECT_TRUE(runner().wheelieOn);
    EXPECT_FLOAT_EQ(runner().speedometerObj->speedTextY(), 0.013F);
    EXPECT_GE(runner().cur_gear, 3);
    EXPECT_FLOAT_EQ(runner().worldCamRef.euler.x(), -17);
    frames(15);
    EXPECT_FALSE(runner().wheelieOn);
    EXPECT_FLOAT_EQ(runner().speedometerObj->speedTextY(), -0.003F);
    EXPECT_EQ(runner().wheelieCounter, 0);
    frames(2 * second);
    EXPECT_NEAR(runner().worldCamRef.euler.x(), Runner_Player::worldCamPitch, 0.001);
    EXPECT_NEAR(runner().worldCamRef.position.y(), Runner_Player::cameraStart.y(), 0.001);
    EXPECT_NEAR(runner().worldCamRef.position.z(), Runner_Player::cameraStart.z(), 0.001);
}

TEST_F(Ride, TheWheeliesResetPutsItsButtonAndZoneAtRestAndARestartRunsIt) {
    start();
    runner().levelBalancingObj.delayTimeBeforeSpawn = 999;
    Wheelie& wheelie = *runner().wheelieScriptRef;
    const auto ride = [&] {
        // Fills the counter instead of earning the near misses. A failed ASSERT below leaves only
        // this lambda, not the test.
        runner().wheelieCounter = runner().maxCountForWheelie;
        tap("OnClickedWheelie");
        frames(3 * second);
        ASSERT_EQ(wheelie.WheelieHUDAnim->currentClip(), "Score_text_Anim_1");
        ASSERT_LT(wheelie.greenObjCurrentWidth(), 120);
    };
    // Called while the HUD shows: the end of a run hides it, and showing it again plays "Idle" as well.
    ride();
    wheelie.ResetWheelie();
    EXPECT_EQ(wheelie.WheelieHUDAnim->currentClip(), "Idle");
    EXPECT_EQ(wheelie.greenObjCurrentWidth(), 136);

    ride();
    crash();
    restart();
    EXPECT_FALSE(runner().wheelieOn);
    EXPECT_EQ(wheelie.greenObjCurrentWidth(), 136);
}

TEST(RunnerScore, RoundsAHalfToTheEvenHundredth) {
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves and go to the even 12
    // and 38.
    const std::pair<float, int> cases[] = {{0.125F, 12}, {0.375F, 38}, {0.53F, 53}, {99.999F, 10000}};
    for (const auto& [score, hundredths] : cases) {
        SharedRunState::playerScore = score;
        EXPECT_EQ(Runner_SceneManager::finalHundredths(), hundredths);
    }
}
