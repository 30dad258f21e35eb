#pragma once

#include <QVector3D>

/// What a scene may tune about the fixed step. Only the two step lengths move anything: there are no bodies.
struct PhysicsSettings {
    float fixedDeltaTime = 0.02F;
    float maximumDeltaTime = 0.33F;
    float defaultMaxAngularSpeed = 7;
    float bounceThreshold = 2;
    float defaultContactOffset = 0.01F;
    float sleepThreshold = 0.005F;
    QVector3D gravity{0, -9.81F, 0};

    bool operator==(const PhysicsSettings&) const = default;
};

/// The engine's clock, in seconds. Game rules read this and never the wall clock.
namespace Time {

inline constexpr float frameTime = 1.0F / 60;

/// The scaled length of this frame, or of the fixed step while one runs.
float deltaTime();
float unscaledDeltaTime();
double time();
double unscaledTime();
qint64 frameCount();

/// A new scale takes effect with the next frame.
float timeScale();
void setTimeScale(float scale);

PhysicsSettings& physics();

} // namespace Time
