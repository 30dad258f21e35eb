/*
 * Turns tilt, touch or the editor's slider into steering, and poses the cameras, rider and
 * handlebar from it. Each frame of a ride, UpdateCheck reads the steering, moves the player camera
 * through the wheelie or level pose, and then copies the camera's position to the world camera and
 * its x to the rider. The wheelie's progress is kept in offsets_, which both poses move step by
 * step, so either can take over halfway. At game over, rest clears the steering and the offsets.
 */
#include "runner/rider/runner_player.h"

#include "engine/game_time.h"
#include "engine/input.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/rider/editor_slider.h"

#include <cmath>

namespace {

// Each reading closes a fifteenth of the gap: from 0 toward 0.3 it gives 0.02, then about 0.0387.
constexpr float tiltFilterStep = 1.0F / 15;
constexpr float touchRate = 0.1F;
constexpr float touchDeadZone = 0.05F;

/// Moves `value` toward `target` by at most `step`, and gives the change.
float approach(float& value, float target, float step) {
    // The step must not be negative, since std::clamp needs its bounds in order. The last step is
    // cut to the remaining gap, so the value lands on the target without passing it.
    const float change = std::clamp(target - value, -step, step);
    value += change;
    return change;
}

QString describe(QVector3D v) {
    return QString::asprintf("(%.1f, %.1f, %.1f)", v.x(), v.y(), v.z());
}

} // namespace

void Runner_Player::Start() {
    EditorSlider::setUp(accel_slider);
    Time::physics().gravity = {0, -50, 0};
    // Seeds the filter with the present tilt, so that steering does not creep up from zero.
    lowPassValue = Input::acceleration();
}

void Runner_Player::OnDisable() {
    // Gravity is shared by the whole program, so the value set in Start has to be undone.
    Time::physics().gravity = {0, -9.8F, 0};
}

void Runner_Player::Update() {
    if (!runnerSceneObj->gameStarted())
        return;
    if (!SharedRunState::playerCollided || SharedRunState::staticGodMode)
        UpdateCheck();
    // Comes after UpdateCheck, so the rest pose of the handlebar wins over the one just set.
    if (SharedRunState::gameOver)
        rest();
}

float Runner_Player::GetAccelerationValue() {
    if (runnerSceneObj->startTimer) {
        runnerSceneObj->playerRef.position.setX(runnerSceneObj->playerCamRef.position.x());
        return 0;
    }
    if (!runnerSceneObj->tiltOn)
        return GetTouchAcceleration();
    if (const auto tilt = EditorSlider::value(accel_slider))
        return *tilt;
    return LowPassFilterAccelerometer().x();
}

QVector3D Runner_Player::LowPassFilterAccelerometer() {
    return lowPassValue += (Input::acceleration() - lowPassValue) * tiltFilterStep;
}

// A full pass of UpdateCheck calls this four times. With an increment of 1, holding the pointer
// therefore changes the value by 4 * 0.1 = 0.4 a second. After release it falls only until it is
// within the dead zone, and then stays there.
float Runner_Player::GetTouchAcceleration() {
    const float step = Time::deltaTime() * touchRate;
    if (Input::pointerHeld())
        touchAccel += (Input::pointerPosition().x() > 0.5 ? step : -step) * runnerSceneObj->touchIncreValue;
    else if (std::abs(touchAccel) > touchDeadZone)
        approach(touchAccel, 0, step * runnerSceneObj->touchDecreValue);
    return touchAccel;
}

// Only starts the transition; the caller sets wheelieOn itself. Turning it off begins the camera
// push that pushCamera carries out.
void Runner_Player::SetWheelie(bool on) {
    if (on) {
        offsets_.startWhilleyJerk = true;
        offsets_.startWhilleyJerkCounter = 0;
    } else {
        offsets_.forwardZAnim = true;
        offsets_.backwardZAnim = false;
    }
}

// The feel of the steering depends on how often a frame reads it: each reading advances its filter.
void Runner_Player::UpdateCheck() {
    Runner_SceneManager& run = *runnerSceneObj;
    const float dt = Time::deltaTime();
    if (Device::get().info().isEditor && Input::keyPressed(Qt::Key_T)) {
        run.wheelieOn = !run.wheelieOn;
        SetWheelie(run.wheelieOn);
    }
    // The result is dropped, but the call still advances the filter or the touch value. With
    // device tilt, a full pass makes five filter readings, this one and the diagnostics' included,
    // so removing either would slow the steering.
    GetAccelerationValue();
    showDiagnostics(LowPassFilterAccelerometer());
    const float sideways = GetAccelerationValue() * dt * float(SharedRunState::leftRightMovementSpeed);

    // While the handlebar jerks up, the frame ends here: the steering is read but moves nothing.
    if (run.wheelieOn && offsets_.startWhilleyJerk) {
        liftHandlebar(dt);
        return;
    }
    if (run.wheelieOn)
        rideWheelie(sideways, dt);
    else
        rideLevel(sideways, dt);
    followCamera();
    turnHandlebar();

    // Closes dt * 11.88 of the gap to the target roll. With steering 0.4 the target is 6 degrees,
    // and a frame of 0.02 s takes the roll from 0 to about 1.43.
    rotZ += dt * (GetAccelerationValue() * 15 - rotZ) * 0.99F * 12;
    run.playerCamRef.euler = {playerCamPitch, 0, rotZ};
    run.worldCamRef.euler = {offsets_.cameraPitch, 0, rotZ * -1.25F};
}

void Runner_Player::liftHandlebar(float dt) {
    offsets_.startWhilleyJerkCounter += dt;
    // Moves for 0.3 s, about 0.06 up and 0.06 back, then holds until 0.4 s have passed.
    if (offsets_.startWhilleyJerkCounter <= 0.3F)
        bikeHandleObj.position += QVector3D(0, 0.2F, -0.2F) * dt;
    offsets_.startWhilleyJerk = offsets_.startWhilleyJerkCounter <= 0.4F;
}

void Runner_Player::rideWheelie(float sideways, float dt) {
    Body& camera = runnerSceneObj->playerCamRef;
    // Only the change in drift and lift is added, so the camera keeps its steered x while the
    // offsets come and go.
    camera.position +=
        QVector3D(sideways + approach(offsets_.drift, -0.5F, dt), approach(offsets_.lift, 0.6F, dt), 0);
    approach(offsets_.handlePitch, 5, 90 * dt);
    approach(offsets_.handleShift, -0.25F, 0.05F * dt);
    // Drops the height gained in the jerk but keeps the z it reached.
    bikeHandleObj.position = {offsets_.handleShift, 0, bikeHandleObj.position.z()};
    approach(offsets_.fieldOfView, 54, 30 * dt);
    camera.fieldOfView = offsets_.fieldOfView;
    approach(offsets_.cameraPitch, -17, 60 * dt);
}

void Runner_Player::rideLevel(float sideways, float dt) {
    Body& camera = runnerSceneObj->playerCamRef;
    camera.position +=
        QVector3D(sideways + approach(offsets_.drift, 0, dt), approach(offsets_.lift, 0, 0.9F * dt), 0);
    pushCamera(dt);
    approach(offsets_.handlePitch, 0, (offsets_.handlePitch > 3 ? 40 : 100) * dt);
    approach(offsets_.handleShift, 0, 0.05F * dt);
    bikeHandleObj.position = handleRest + QVector3D(offsets_.handleShift, 0, 0);
    approach(offsets_.cameraPitch, worldCamPitch, 50 * dt);
    // Once 60 is reached the change is 0, and the camera's field of view is no longer written.
    if (approach(offsets_.fieldOfView, 60, 60 * dt) != 0)
        camera.fieldOfView = offsets_.fieldOfView;
}

// The front wheel lands: the rider is thrown forward, and sits back.
void Runner_Player::pushCamera(float dt) {
    // From -1.49 forward to -1.3 takes about 0.63 s, and the return about 0.38 s. std::max stops
    // the return exactly at the start, which also ends it.
    float& z = runnerSceneObj->playerCamRef.position[2];
    if (offsets_.forwardZAnim) {
        z += 0.3F * dt;
        offsets_.forwardZAnim = z < -1.3F;
        offsets_.backwardZAnim = !offsets_.forwardZAnim;
    } else if (offsets_.backwardZAnim) {
        z = std::max(cameraStart.z(), z - 0.5F * dt);
        offsets_.backwardZAnim = z > cameraStart.z();
    }
}

void Runner_Player::followCamera() const {
    QVector3D& eye = runnerSceneObj->playerCamRef.position;
    // Clamped before the copies below, so that both cameras and the rider agree on x.
    eye.setX(std::clamp(eye.x(), -Road::steeringLimit, Road::steeringLimit));
    runnerSceneObj->worldCamRef.position = eye;
    runnerSceneObj->playerRef.position.setX(eye.x());
}

void Runner_Player::turnHandlebar() {
    // The turn is full at 10 degrees, which a steering value of a third already gives.
    bikeHandleObj.euler = {offsets_.handlePitch, 180, std::clamp(GetAccelerationValue() * 30, -10.0F, 10.0F)};
}

void Runner_Player::showDiagnostics(QVector3D filteredTilt) const {
    const auto show = [](TextWidget* text, std::initializer_list<QVector3D> values) {
        if (!text || !text->isVisible())
            return;
        QStringList parts;
        for (const QVector3D value : values)
            parts.append(describe(value));
        text->setText(parts.join("  "));
    };
    const Runner_SceneManager& run = *runnerSceneObj;
    show(tempPlayerText, {run.playerRef.position, Input::acceleration(), filteredTilt});
    show(tempPlayerCamText, {run.playerCamRef.position, run.playerCamRef.euler});
    show(tempWorldCamText, {run.worldCamRef.position, run.worldCamRef.euler});
}

void Runner_Player::rest() {
    rotZ = 0;
    EditorSlider::set(accel_slider, 0.1F);
    bikeHandleObj.euler = {0, 180, 0};
    offsets_ = {};
    // The steering that ended one run must not carry into the next.
    touchAccel = 0;
}

#include "moc_runner_player.cpp"
