/*
 * Moves the bike's speed along timed ramps, one gear at a time. UpdateSpeed and UpdateDecelSpeed
 * aim at the edge of the current gear, startRamp records where the ramp begins and how long it
 * lasts, and advanceRamp carries the speed one frame further. Gear limits, curSpeed and
 * targetSpeed are displayed speeds, while speed is a world speed, so they are divided by
 * speedMultiplierFactor on the way. Clearing captureCurSpeed makes the next update start a new
 * ramp.
 */
#include "runner/control/runner_scene_manager.h"

#include "engine/game_time.h"
#include "runner/rider/runner_player.h"
#include "runner/sound/sound_script.h"
#include "runner/speed/speedometer.h"

#include <cmath>

float Runner_SceneManager::displayedSpeed() const {
    return speed * speedometerObj->speedMultiplierFactor;
}

void Runner_SceneManager::UpdateSpeed() {
    const GearBalancing& gears = gearBalancingObj;
    soundScriptRef->engineSound->gasPedalPressing = true;
    if (!captureCurSpeed) {
        const bool fromBottom = displayedSpeed() <= gears.getMinimumSpeed(cur_gear);
        startRamp(gears.getMaximumSpeed(cur_gear), fromBottom
                                                       ? gears.getTimeForSpeedIncrease(cur_gear)
                                                       : gears.getTimeWhenSpeedIncreasing(displayedSpeed()));
        playerObj->AssignCurWristAndHand();
    } else if (gearTimer > 1) {
        // In the top gear no new ramp starts, so the speed holds where the last one ended.
        if (cur_gear < gears.maxGears()) {
            ++cur_gear;
            startRamp(gears.getMaximumSpeed(cur_gear), gears.getTimeForSpeedIncrease(cur_gear));
            playerObj->AssignCurWristAndHand();
        }
        return;
    }
    // The ramp ends 1 world unit past the gear's limit, so that the displayed speed gets across
    // it. With a factor of 1.5, a target of 150 gives 150 / 1.5 + 1 = 101, shown as 151.5, unless
    // the cap is lower.
    advanceRamp(std::min(targetSpeed / speedometerObj->speedMultiplierFactor + 1, gears.getHighestSpeed()),
                true);
}

void Runner_SceneManager::UpdateDecelSpeed() {
    const GearBalancing& gears = gearBalancingObj;
    soundScriptRef->engineSound->gasPedalPressing = false;
    if (!captureCurSpeed) {
        const bool fromTop = displayedSpeed() >= gears.getMaximumSpeed(cur_gear);
        startRamp(gears.getMinimumSpeed(cur_gear), fromTop
                                                       ? gears.getTimeForSpeedDecrease(cur_gear)
                                                       : gears.getTimeWhenSpeedDecreasing(displayedSpeed()));
    } else if (gearTimer > 1) {
        if (cur_gear > 1) {
            --cur_gear;
            startRamp(gears.getMinimumSpeed(cur_gear), gears.getTimeForSpeedDecrease(cur_gear));
        }
        return;
    }
    // The mirror of the climb: a target of 60 at a factor of 1.5 gives 60 / 1.5 - 1 = 39, shown as
    // 58.5, but not less than the lowest speed.
    advanceRamp(std::max(targetSpeed / speedometerObj->speedMultiplierFactor - 1, gears.getLowestSpeed()),
                false);
}

void Runner_SceneManager::startRamp(float target, float seconds) {
    curSpeed = displayedSpeed();
    targetSpeed = target;
    timeRequired = seconds;
    gearTimer = 0;
    captureCurSpeed = true;
}

void Runner_SceneManager::advanceRamp(float endSpeed, bool increasing) {
    // A speed just beyond the table gives a ramp of no length, or less. Such a ramp is over at once.
    gearTimer = timeRequired > 0 ? gearTimer + Time::deltaTime() / timeRequired : std::nextafter(1.0F, 2.0F);
    // gearTimer is the finished share of the ramp and may pass 1, which tells the next update that
    // the ramp is over. The speed must not follow it beyond endSpeed.
    const float progress = std::min(gearTimer, 1.0F);
    speed = std::lerp(curSpeed / speedometerObj->speedMultiplierFactor, endSpeed, progress);
    playerObj->updateHandAndWrist(increasing, progress);
}
