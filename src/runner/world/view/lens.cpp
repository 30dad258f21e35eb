#include "runner/world/view/lens.h"

#include <QQuaternion>
#include <QtMath>

namespace {

struct Frustum {
    /// Half the screen's height, and where its middle is, as tangents.
    float halfHeight, centre;
    float nearest, farthest;
    /// The part of the depth buffer that it uses, within -1 to 1.
    float depthFrom, depthTo;
};

constexpr float depthOfBike = -0.9F;

Lens lensOf(const Pose& camera, QSizeF screen, Frustum f) {
    const float halfWidth = f.halfHeight * float(screen.width() / screen.height());
    const float slope = (f.depthTo * f.farthest - f.depthFrom * f.nearest) / (f.farthest - f.nearest);
    // clang-format off
    QMatrix4x4 matrix(1 / halfWidth, 0,                0,                        0,
                      0,             1 / f.halfHeight, -f.centre / f.halfHeight, 0,
                      0,             0,                slope,                    (f.depthFrom - slope) * f.nearest,
                      0,             0,                1,                        0);
    // clang-format on
    matrix.rotate(QQuaternion::fromEulerAngles(camera.euler).conjugated());
    matrix.translate(-camera.position);
    return {matrix, 2 * f.halfHeight / float(screen.height())};
}

float halfTangent(float fieldOfView) {
    return std::tan(qDegreesToRadians(fieldOfView / 2));
}

/// 0 on a wide screen, 1 on an upright one.
float uprightness(QSizeF screen) {
    return std::clamp(float(screen.height() / screen.width() - 0.6) / 1.1F, 0.0F, 1.0F);
}

} // namespace

Lens Lens::forWorld(const Pose& camera, QSizeF screen, float widening) {
    const float upright = float(screen.height() / screen.width()) * 0.84F;
    const float halfHeight = halfTangent(camera.fieldOfView) * widening * std::max(1.0F, upright);
    // The camera looks down at the road; shifting the picture gives the skyline room as well.
    const float centre = std::lerp(0.12F, 0.2F, uprightness(screen));
    return lensOf(camera, screen, {halfHeight, centre, 0.8F, 2200, depthOfBike, 1});
}

Lens Lens::forBike(const Pose& camera, QSizeF screen) {
    const float zoom = std::sqrt(halfTangent(camera.fieldOfView) / halfTangent(60));
    const float halfHeight = zoom * std::max(1.16F, float(screen.height() / screen.width()) * 1.13F);
    const float bottom = std::lerp(-0.62F, -0.92F, uprightness(screen));
    return lensOf(camera, screen, {halfHeight, bottom + halfHeight, 0.1F, 5, -1, depthOfBike});
}
