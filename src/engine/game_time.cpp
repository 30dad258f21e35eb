/*
 * Forwards to the clock of the current Loop, which must exist. Loop::frame() reads the scale as it
 * begins, so setting it later in a frame leaves deltaTime() unchanged until the next.
 */
#include "engine/game_time.h"

#include "engine/loop.h"

float Time::deltaTime() {
    return Loop::get().clock().delta;
}

float Time::unscaledDeltaTime() {
    return Loop::get().clock().unscaledDelta;
}

double Time::time() {
    return Loop::get().clock().time;
}

double Time::unscaledTime() {
    return Loop::get().clock().unscaledTime;
}

qint64 Time::frameCount() {
    return Loop::get().clock().frames;
}

float Time::timeScale() {
    return Loop::get().clock().scale;
}

void Time::setTimeScale(float scale) {
    Loop::get().clock().scale = scale;
}

PhysicsSettings& Time::physics() {
    return Loop::get().clock().physics;
}
