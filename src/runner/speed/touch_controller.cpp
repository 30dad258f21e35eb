/*
 * Turns the pointer, or the W key in the editor, into the start and end of acceleration once the
 * game has started, except in the legacy mode.
 */
#include "runner/speed/touch_controller.h"

#include "engine/input.h"
#include "platform/device.h"
#include "runner/control/runner_scene_manager.h"

void TouchController::Update() {
    if (!runnerObj->gameStarted() || runnerObj->legacyMode())
        return;
    const bool editor = Device::get().info().isEditor;
    if (editor ? Input::keyPressed(Qt::Key_W) : Input::pointerPressed())
        onAcceleratorPressed();
    if (editor ? Input::keyReleased(Qt::Key_W) : Input::pointerReleased())
        onAcceleratorReleased();
}

void TouchController::setAccelerating(bool on) {
    accelerationStatus = on;
    // Makes the next speed update start a ramp from the current speed instead of continuing the
    // old one.
    runnerObj->captureCurSpeed = false;
}

#include "moc_touch_controller.cpp"
