/*
 * Sets the engine sound's revolutions on each frame of a started game. The legacy mode climbs a
 * ladder of three warm-up sweeps and then steps of 200, while the other mode follows the speed's
 * place in its gear's band. In both, a collision plays one closing sound and lets the revolutions
 * fall to 0; resetDoOncePlayerCrash arms that sound again.
 */
#include "runner/sound/sound_script.h"

#include "engine/game_time.h"
#include "engine/input.h"
#include "runner/control/runner_scene_manager.h"

#include <cmath>

namespace {

constexpr int lastWarmUpGear = 3;
constexpr float ladderStepRPM = 200;

float sweep(float from, float to, float progress) {
    return std::lerp(from, to, std::clamp(progress, 0.0F, 1.0F));
}

} // namespace

void SoundScript::Update() {
    const Runner_SceneManager* run = Runner_SceneManager::get;
    if (!run || !run->gameStarted())
        return;
    if (run->legacyMode()) {
        followLadder(*run);
    } else {
        followGears(*run);
        advanceVoiceTimers();
    }
}

void SoundScript::followGears(const Runner_SceneManager& run) {
    if (run.tunnelOn) {
        engineSound->reverbMinDistance = 35;
        engineSound->reverbMaxDistance = 200;
    }
    float& revolutions = engineSound->engineCurrentRPM;
    if (Runner_SceneManager::playerCollided) {
        playEndOfRunOnce();
        // Each frame takes a share of what is left, so the fall slows down: a frame of 0.02 s
        // removes about a fifth.
        revolutions = sweep(revolutions, 0, Time::deltaTime() * 10.1F);
        return;
    }
    // The world speed against the table's displayed speeds: the table's revolutions are chosen for that.
    const GearBalancing& table = run.gearBalancingObj;
    const int gear = run.cur_gear;
    const float band = table.getMaximumSpeed(gear) - table.getMinimumSpeed(gear);
    const float share = band > 0 ? (run.speed - table.getMinimumSpeed(gear)) / band : 0;
    // In a gear of 40 to 80, a speed of 60 gives a share of 0.5, the middle of its revolutions.
    // The share is not clamped: 90 gives 1.25, a quarter of the range above the top.
    revolutions = std::lerp(table.getMinRPMForGear(gear), table.getMaxRPMForGear(gear), share);
}

void SoundScript::followLadder(const Runner_SceneManager& run) {
    const float dt = Time::deltaTime();
    float& revolutions = engineSound->engineCurrentRPM;
    engineSound->gasPedalPressing = Runner_SceneManager::boostStatus;

    if (Runner_SceneManager::playerCollided) {
        // Progress left from the ladder would start the fall partway. This must come before
        // playEndOfRunOnce, which sets the flag.
        if (!doOncePlayerCrashSound)
            lerpTime = 0;
        playEndOfRunOnce();
        revolutions = sweep(lastSoundValue, 0, lerpTime += dt);
    } else if (run.startTimer) {
        // The first frame after StartSound finds 0 here and starts the time afresh; later frames
        // find 1 and add to it.
        lerpTime = (std::exchange(warmUpGear, 1) == 1 ? lerpTime : 0) + dt;
    } else if (warmUpGear >= 1 && warmUpGear <= lastWarmUpGear) {
        // The three sweeps run from 1000 to 2000, 1500 to 2500 and 2000 to 3000, half a second
        // each. Holding S keeps a sweep at its start.
        const float from = 500 + 500 * float(warmUpGear);
        lerpTime = Input::keyHeld(Qt::Key_S) ? 0 : lerpTime + 2 * dt;
        lastSoundValue = revolutions = sweep(from, from + 1000, lerpTime);
        if (lerpTime >= 1) {
            ++warmUpGear;
            lerpTime = 0;
        }
    } else if (bikeLoopInBetweenStart && !Runner_SceneManager::boostStatus) {
        // From 3000 the sound drops to 2800 and climbs to 3200 in a third of a second; 3200 is
        // then the base of the next step.
        revolutions =
            sweep(lastSoundValue - ladderStepRPM, lastSoundValue + ladderStepRPM, lerpTime += 3 * dt);
        if (lerpTime >= 1) {
            lastSoundValue += ladderStepRPM;
            bikeLoopInBetweenStart = false;
            lerpTime = 0;
        }
    }
}

void SoundScript::playEndOfRunOnce() {
    if (std::exchange(doOncePlayerCrashSound, true))
        return;
    const bool timedOut = Runner_SceneManager::totalTimeRemainingCounter <= 0;
    CrashAndNearMissSound->clip = timedOut ? timeOverClip : crashSoundClip;
    CrashAndNearMissSound->play();
}
