#pragma once

#include "runner/world/scenery/props.h"

// Each fills a plot along the right-hand building line.
namespace Scenery {

/// Flats over a shop with its awning and boards.
void shopHouse(Kit& kit, Stretch plot);
/// A pastel seafront block with a round corner and banded balconies.
void seafrontBlock(Kit& kit, Stretch plot);
/// Brick works with a saw-tooth roof.
void mill(Kit& kit, Stretch plot);
/// A glass tower of the second row.
void tower(Kit& kit, float x, float z);

} // namespace Scenery
