#pragma once

#include "runner/world/scenery/props.h"

// The parts that chunks are composed of. Each covers both sides of the road unless it says otherwise.
namespace Scenery {

// City
void cityStreet(Kit& kit);
void cityJunction(Kit& kit);
/// Lawns and trees: where one zone gives way to the next.
void parkway(Kit& kit, Stretch stretch = {});
/// A crossing street, with the road through it, towards each of `sides`.
void crossroads(Kit& kit, std::span<const float> sides);
inline constexpr Stretch crossingStreet{18, 42};

// Sea link
void bridgeDeck(Kit& kit, Stretch stretch = {});
/// Where the bridge meets the land.
void bridgehead(Kit& kit, float z);
/// The share of a pylon and its stays that belongs to the chunk `past` chunks beyond the pylon's own.
void cableStays(Kit& kit, int past);

// Tunnel
inline constexpr float tunnelEntry = 10;
inline constexpr float tunnelExit = 20;
void tunnelBore(Kit& kit, Stretch stretch = {});
void tunnelPortal(Kit& kit);
/// Closes the bore where the drawn road ends.
void tunnelPlug(Kit& kit);

// Metro
void millStreet(Kit& kit);
void viaduct(Kit& kit);
void metroTrain(Kit& kit, float x);
/// A line that crosses the road at the chunk's far end, and that the viaduct branches from.
void crossingViaduct(Kit& kit);
void stationHall(Kit& kit);
void stationFront(Kit& kit);

// Marine drive
void promenade(Kit& kit);
void seafrontStreet(Kit& kit);
void seafrontJunction(Kit& kit);
inline constexpr QVector3D bigWheelHub(-66, 34, 30);
void funfairPier(Kit& kit);
/// Built around its hub, so that it can turn.
void bigWheel(Kit& kit);

} // namespace Scenery
