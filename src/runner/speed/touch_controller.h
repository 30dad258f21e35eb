/*
 * Keeps whether the player is accelerating. Input polled in Update and calls from QML take the
 * same path through setAccelerating, so either one also restarts the speed ramp.
 */
#pragma once

#include "engine/scene_component.h"

class Runner_SceneManager;

/// Hold to accelerate.
class TouchController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Runner_SceneManager, runnerObj)

public:
    Q_INVOKABLE void onAcceleratorPressed() { setAccelerating(true); }
    Q_INVOKABLE void onAcceleratorReleased() { setAccelerating(false); }
    bool AccelerationStatus() const { return accelerationStatus; }

protected:
    void Update() override;

private:
    void setAccelerating(bool on);

    bool accelerationStatus = false;
};
