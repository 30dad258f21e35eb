/*
 * Drives the boost that lasts as long as the pointer is held, and derives the legacy score from
 * the distance. A press and a release each set the two ends of an engine sound glide and restart
 * timer1, and the rest of updateTouchBoost() moves the values a little per frame. boostStatus
 * outlasts touchStatus so that the glide down can finish.
 */
#include "runner/control/runner_scene_manager.h"

#include "engine/game_time.h"
#include "engine/input.h"
#include "runner/rider/runner_player.h"
#include "runner/sound/sound_script.h"

#include <cmath>

namespace {

constexpr float legacyUnitsPerPoint = 36;

// The share is capped at 1, so a long frame lands on the target instead of overshooting it.
float ease(float from, float to, float share) {
    return std::lerp(from, to, std::min(share, 1.0F));
}

} // namespace

void Runner_SceneManager::updateTouchBoost() {
    float& revolutions = soundScriptRef->engineSound->engineCurrentRPM;
    if (Input::pointerPressed()) {
        timer1 = 0;
        boostStatus = touchStatus = true;
        bikeSpeedIncre = 20;
        boostEngineStartSoundVal = revolutions;
        boostEngineStopSoundVal = revolutions + 300;
        speedLinesObj->setVisible(true);
        playerObj->playAnimUpdater2();
    }
    if (Input::pointerReleased()) {
        timer1 = 0;
        touchStatus = false;
        bikeSpeedIncre = 0;
        // The glide turns round from wherever it is. Pressed at 1000 it heads for 1300, and
        // released at 1150 it runs from 1150 back to 1000.
        boostEngineStopSoundVal = std::exchange(boostEngineStartSoundVal, revolutions);
        playerObj->disableSuperAnimation();
    }

    const float dt = Time::deltaTime();
    // This stands before the early return, so the view keeps easing back to 60 after the boost has
    // ended.
    worldCamRef.fieldOfView = ease(worldCamRef.fieldOfView, touchStatus ? 90 : 60, 4 * dt);
    if (!boostStatus)
        return;
    boostLightIntensity =
        touchStatus ? ease(boostLightIntensity, 10, 0.5F * dt) : ease(boostLightIntensity, 0, 2.5F * dt);
    timer1 += dt;
    revolutions = ease(boostEngineStartSoundVal, boostEngineStopSoundVal, timer1);
    // After a release the boost stays on until timer1 reaches 1, when the glide has arrived at its
    // end value.
    boostStatus = touchStatus || timer1 < 1;
}

// Stops the boost at once, with no glide down.
void Runner_SceneManager::endTouchBoost() {
    touchStatus = boostStatus = false;
    bikeSpeedIncre = 0;
    timer1 = 0;
    boostLightIntensity = 0;
    playerObj->disableSuperAnimation();
}

void Runner_SceneManager::AddScore() {
    // A distance of 720 gives 20 points.
    playerScore = totalDistanceCovered / legacyUnitsPerPoint;
}
