#pragma once

#include "runner/road/road_measures.h"
#include "runner/world/kit/mesh.h"

enum class Detail;

/// A vehicle of `vehicleTemplates`, centred on its footprint.
const Mesh& vehicleMesh(const VehicleTemplate& model, bool oncoming, Detail detail);
