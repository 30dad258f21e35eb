#pragma once

#include "runner/control/body.h"

#include <QMatrix4x4>
#include <QSizeF>

/// A camera fitted to the screen: from the world's coordinates to clip space.
struct Lens {
    QMatrix4x4 matrix;
    /// The angle that one pixel covers, in radians.
    float pixelAngle;

    /// Keeps all four lanes in view on an upright screen. `widening` is 1 at rest and grows with speed.
    static Lens forWorld(const Pose& camera, QSizeF screen, float widening);
    /// Stands the bike on the screen's lower edge, whatever the screen's shape, in front of all else.
    static Lens forBike(const Pose& camera, QSizeF screen);
};
