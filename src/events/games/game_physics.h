#pragma once

#include "engine/game_time.h"

/// The physics profile of each game. The runner's is also that of the rest of the app.
namespace GamePhysics {

inline constexpr PhysicsSettings runner{};
inline constexpr PhysicsSettings pool{
    .fixedDeltaTime = 0.006F,
    .maximumDeltaTime = 0.016F,
    .defaultMaxAngularSpeed = 15,
    .bounceThreshold = 0.01F,
    .defaultContactOffset = 0.0001F,
    .sleepThreshold = 0.05F,
    .gravity = {0, -9.81F, 0},
};

} // namespace GamePhysics
