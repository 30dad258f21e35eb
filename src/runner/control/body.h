#pragma once

#include <QVector3D>

/// A place in the runner's world: the road runs along +z, +x is to the right and +y is up. Angles are
/// degrees, applied as roll (z), pitch (x), yaw (y); a positive pitch looks down, a positive yaw turns right
/// and a positive roll lifts the right side.
struct Pose {
    QVector3D position;
    QVector3D euler;
    /// Vertical; cameras only.
    float fieldOfView = 60;
};

/// A pose that the rules move once a frame, and that the view draws between two frames.
struct Body : Pose {
    Pose previous = *this;
    bool active = true;

    Pose at(float blend) const {
        return {previous.position + (position - previous.position) * blend,
                previous.euler + (euler - previous.euler) * blend,
                previous.fieldOfView + (fieldOfView - previous.fieldOfView) * blend};
    }

    /// Forgets the last frame's pose: at the start of a frame, and after a jump that must not be seen.
    void settle() { previous = *this; }
};
