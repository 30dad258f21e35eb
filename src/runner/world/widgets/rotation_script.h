#pragma once

#include "engine/scene_component.h"

#include <QVector3D>

/// Spins about the chosen axes, when it starts with `autoRotate` set.
class rotationScript : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(RotationScript)
    SCENE_VALUE(bool, autoRotate, false)
    /// Degrees per second.
    SCENE_VALUE(float, speed, 0)
    SCENE_VALUE(bool, aboutX, false)
    SCENE_VALUE(bool, aboutY, false)
    SCENE_VALUE(bool, aboutZ, false)
    BOUND_PROPERTY(QVector3D, localEulerAngles, setLocalEulerAngles, 0, 0, 0)

protected:
    void Start() override { spinning_ = autoRotate; }
    void Update() override;

private:
    bool spinning_ = false;
};
