#pragma once

#include "runner/road/road_measures.h"
#include "runner/world/kit/kit.h"
#include "runner/world/kit/sign_sheet.h"

// A chunk is built from z = 0 to 60. What stands beside the road is built for the right-hand side.
namespace Scenery {

inline constexpr float length = Road::chunkSize;
inline constexpr float kerb = Road::kerb;
inline constexpr float pavementTop = 0.3F;
inline constexpr float buildingLine = 20;
inline constexpr float seaLevel = -3;
/// Land and sea reach this far to the side, where the haze has closed.
inline constexpr float farOut = 730;
/// The road's shader lays its pools of light here.
inline constexpr float lampStations[] = {15, 45};

struct Stretch {
    float from = 0;
    float to = length;
};

void road(Kit& kit, Stretch stretch = {});
void pavement(Kit& kit, quint32 kerbColour, Stretch stretch = {});
void land(Kit& kit, Paint paint, Stretch stretch = {});
void railing(Kit& kit, float x, quint32 colour, Stretch stretch = {});
void barricade(Kit& kit, QVector3D foot);
/// The barricades that narrow the road on both sides, and end a run.
void roadworks(Kit& kit);

void streetLamp(Kit& kit, float z, quint32 post, quint32 banner);
void globeLamp(Kit& kit, float z);
void trafficLight(Kit& kit, float z);
/// A board that faces the rider, centred on `centre`.
void board(Kit& kit, QVector3D centre, float width, QRectF picture, float aspect = 4);
void gantry(Kit& kit, float z, SignSheet::Board destination);
void hoarding(Kit& kit, QVector3D foot, float width);
void bunting(Kit& kit, float z);

void tree(Kit& kit, QVector3D foot);
void palm(Kit& kit, QVector3D foot);
void person(Kit& kit, QVector3D foot);
void stall(Kit& kit, QVector3D foot);
void parasol(Kit& kit, QVector3D foot);
void sailingBoat(Kit& kit, float x, float z);

} // namespace Scenery
