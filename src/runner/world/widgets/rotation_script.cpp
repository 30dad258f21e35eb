/*
 * Advances the chosen angles by speed times the frame's length, and leaves the others alone.
 */
#include "runner/world/widgets/rotation_script.h"

#include "engine/game_time.h"

#include <cmath>

void rotationScript::Update() {
    if (!spinning_)
        return;
    // The remainder keeps angles small, so that they stay precise: 359 and 2 more give 1.
    const auto turned = [this](float angle, bool chosen) {
        return chosen ? std::fmod(angle + speed * Time::deltaTime(), 360.0F) : angle;
    };
    const QVector3D angles = localEulerAngles();
    setLocalEulerAngles({turned(angles.x(), aboutX), turned(angles.y(), aboutY), turned(angles.z(), aboutZ)});
}

#include "moc_rotation_script.cpp"
