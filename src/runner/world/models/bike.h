#pragma once

#include "runner/world/kit/kit.h"

/// What the rider sees of the bike, built facing along the road with its origin on the ground.
namespace Bike {

/// Handlebar, mirrors, instruments, tank and the left hand.
void body(Kit& kit);
/// The right hand, around the middle of its grip.
void throttleHand(Kit& kit);

// The instruments' moving parts are built in the plane of the dashboard, around the dial's centre.
inline constexpr QVector3D dialCentre(0, 2.36F, 0.72F);
inline constexpr QVector3D dashboardTilt(24, 0, 0);
inline constexpr QVector3D gearWindow(-0.41F, -0.05F, 0);
inline constexpr QVector3D speedWindow(0.41F, -0.05F, 0);
inline constexpr float digitWidth = 0.085F;
/// Points at zero.
void needle(Kit& kit);
/// The variant is its value.
void digit(Kit& kit);

} // namespace Bike
