#pragma once

#include "runner/world/kit/kit.h"

class EnvironmentScript;

/// The sky of a preset, around the eye: sun or moon with its flare, stars, clouds and a far skyline.
Mesh skyMesh(const EnvironmentScript& preset, Detail detail);

/// Drops that the vertex shader lets fall around the rider.
void rain(Kit& kit);
