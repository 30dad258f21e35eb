/*
 * Builds the elevated metro: mills below it, the line along the road and across it, trains and a
 * station. The shared heights hold it together: piers end at `underside`, girders fill the space
 * up to `trackLevel`, and carriages, the hall's roof slab and the vault of its front refer to that
 * level. `viaduct` and `metroTrain` lay no ground, so they go over a chunk whose street is built
 * elsewhere.
 */
#include "runner/world/kit/palette.h"
#include "runner/world/scenery/buildings.h"
#include "runner/world/scenery/zones.h"

#include <QtMath>

using namespace Palette;

namespace Scenery {

namespace {

constexpr float underside = 16;
constexpr float trackLevel = 18.4F;
// Distance of each track from the middle of the road. `viaduct` and `metroTrain` must both use it,
// or the train leaves its girder.
constexpr float track = 7.5F;

void girder(Kit& kit, float x, Stretch stretch) {
    // Pieces are always 15 long and the last is not cut, so a stretch should be a multiple of 15.
    // A chunk takes 4, the crossing viaduct's 180 takes 12.
    for (float z = stretch.from; z < stretch.to; z += 15) {
        kit.taper({underside, x - 1.6F, x + 1.6F, z, z + 15},
                  {trackLevel - 0.6F, x - 2.8F, x + 2.8F, z, z + 15}, concrete);
        kit.box({x - 3, trackLevel - 0.6F, z}, {x + 3, trackLevel, z + 15}, {pink, Finish::NightLamp});
    }
    // One shadow covers the whole stretch, however many pieces it has.
    kit.sunShadow({{x - 3, underside, stretch.from},
                   {x + 3, underside, stretch.from},
                   {x + 3, underside, stretch.to},
                   {x - 3, underside, stretch.to}});
}

// Half a portal: the crossbeam starts at x = 0, and its mirror image on the other side completes
// it over the road.
void pier(Kit& kit, float z) {
    const auto placed = kit.at({0, 0, z});
    kit.box({13.6F, 0, -1.6F}, {16.8F, 4, 1.6F}, purple);
    kit.box({13.5F, 4, -1.7F}, {16.9F, 4.6F, 1.7F}, gold);
    kit.box({13.9F, 4.6F, -1.3F}, {16.5F, 10.5F, 1.3F}, concrete);
    kit.taper({10.5F, 13.9F, 16.5F, -1.3F, 1.3F}, {13.6F, 10.4F, 16.5F, -1.3F, 1.3F}, concrete);
    kit.box({0, 13.6F, -1.5F}, {16.9F, underside, 1.5F}, concrete);
    // The lamp hangs under the beam. `viaduct` puts its piers at the lamp stations, so the
    // shader's pools of light lie beneath it.
    kit.box({6.4F, 13.3F, -0.6F}, {9.6F, 13.6F, 0.6F}, {lampLight, Finish::NightLamp});
    kit.halo({8, 13.3F, -1.8F}, 4.2F, {0xffc070, Finish::NightHalo});
    kit.sunShadow({{0, 14, -1.5F}, {16, 14, -1.5F}, {16, 14, 1.5F}, {0, 14, 1.5F}});
}

void carriage(Kit& kit, float z) {
    constexpr float floor = trackLevel + 0.3F;
    // The body takes 18.5 of the 20 between carriages, which leaves a gap of 1.5 to the next one.
    kit.box({-2.7F, floor, z + 0.5F}, {2.7F, floor + 2.2F, z + 19}, {purple, Finish::Gloss});
    kit.box({-2.75F, floor + 2.2F, z + 0.4F}, {2.75F, floor + 2.7F, z + 19}, gold);
    kit.box({-2.7F, floor + 2.7F, z + 0.5F}, {2.7F, floor + 5.4F, z + 19}, white);
    kit.taper({floor + 5.4F, -2.7F, 2.7F, z + 0.5F, z + 19}, {floor + 6.2F, -1.6F, 1.6F, z + 1.5F, z + 18},
              silver);
    const Paint window(0x9fe4f5, Finish::NightLamp);
    kit.box({-2, floor + 3.1F, z + 0.3F}, {2, floor + 5, z + 0.5F}, window);
    for (int i = 0; i < 4; ++i) {
        const float from = z + 1.8F + 4.2F * float(i);
        // One box goes through the whole body and stands out 0.15 on both sides, so it makes the
        // left and the right window at once. The four start at 1.8, 6, 10.2 and 14.4 and end at
        // 17.6, inside the body.
        kit.box({-2.85F, floor + 3.1F, from}, {2.85F, floor + 4.9F, from + 3.2F}, window);
    }
}

} // namespace

void millStreet(Kit& kit) {
    road(kit);
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        pavement(kit, red);
        land(kit, rock);
        mill(kit, {0, 30});
        mill(kit, {30, length});
        railing(kit, 13.6F, gold, {20, 40});
        person(kit, {kit.between(15, 18), pavementTop, kit.between(20, 40)});
        if (kit.has(Detail::Lavish))
            tower(kit, kit.between(70, 100), 10);
    }
}

void viaduct(Kit& kit) {
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        girder(kit, track, {});
        for (const float z : lampStations)
            pier(kit, z);
    }
}

void metroTrain(Kit& kit, float x) {
    // `x` counts in tracks, not in units of length: 1 is the right-hand track at 7.5 and -1 the
    // left one. Three carriages fill the chunk.
    const auto placed = kit.at({x * track, 0, 0});
    for (float z = 0; z < length; z += 20)
        carriage(kit, z);
}

void crossingViaduct(Kit& kit) {
    // The deck is 3 wide to each side of its middle, so at 57 it covers 54 to 60 and just stays
    // within the chunk.
    constexpr float z = length - 3;
    for (const float x : {-77.0F, -47.0F, -17.0F, 17.0F, 47.0F, 77.0F}) {
        kit.box({x - 1.6F, 0, z - 1.6F}, {x + 1.6F, 4, z + 1.6F}, purple);
        kit.box({x - 1.3F, 4, z - 1.3F}, {x + 1.3F, underside, z + 1.3F}, concrete);
    }
    // Comes before the turn below, so it still faces the rider, and hangs at 53.4, in front of the
    // deck's edge at 54.
    board(kit, {0, 16, z - 3.6F}, 14, SignSheet::board(SignSheet::Board::Metro));
    // After a quarter turn the z of `girder` and `carriage` runs across the road, so both can be
    // used unchanged.
    const auto placed = kit.at({0, 0, z}, {0, 90, 0});
    girder(kit, 0, {-90, 90});
    for (float along = -36; along < 20; along += 20)
        carriage(kit, along);
}

void stationHall(Kit& kit) {
    constexpr float soffit = 13;
    road(kit);
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        pavement(kit, red);
        land(kit, rock);
        for (float z = 0; z < length; z += 15) {
            // The slab reaches from the middle of the road to the wall, so the two mirrored halves
            // close the roof.
            kit.box({0, soffit, z}, {26, trackLevel, z + 15}, 0xe8d8e8);
            kit.box({0, soffit - 1, z}, {26, soffit, z + 1.6F}, purple);
            kit.box({5, soffit - 0.2F, z + 5}, {11, soffit, z + 11}, {0xfff4dc, Finish::Lamp});
            kit.rod({15.4F, 0, z + 0.8F}, {15.4F, soffit, z + 0.8F}, 1.1F, 1.1F, 8, white);
            kit.rod({15.4F, 0, z + 0.8F}, {15.4F, 3.2F, z + 0.8F}, 1.25F, 1.25F, 8, pink);
            person(kit, {kit.between(14.5F, 19), pavementTop, z + kit.between(4, 13)});
        }
        kit.extrude({{8, 0}, {12, 0}, {44, soffit}, {40, soffit}}, 20.5F, 25, gold);
        kit.facade({26, 0, 0}, {0, 0, length}, {0, soffit, 0}, {-1, 0, 0}, {10, 2},
                   {purple, Finish::CurtainWall});
        board(kit, {20, 8.5F, 50}, 8, SignSheet::poster(kit.below(16)), 2);
    }
    // Spans both sides already, so it stands outside the loop and is not mirrored.
    kit.sunShadow({{-26, soffit, 0}, {26, soffit, 0}, {26, soffit, length}, {-26, soffit, length}});
}

void stationFront(Kit& kit) {
    std::vector<std::vector<QVector3D>> vault(2);
    std::vector<QVector3D> window;
    // Eight steps of 22.5° make the half circle: step 0 is the right foot at x = 28, step 4 the
    // crown at 40.4, step 8 the left foot.
    for (int step = 0; step <= 8; ++step) {
        const float angle = qDegreesToRadians(22.5F * float(step));
        const QVector2D arc(std::cos(angle), std::sin(angle));
        vault[0].emplace_back(28 * arc.x(), trackLevel + 22 * arc.y(), -1);
        vault[1].emplace_back(28 * arc.x(), trackLevel + 22 * arc.y(), length);
        window.emplace_back(24 * arc.x(), trackLevel + 18.5F * arc.y(), -1.4F);
        // Glazing bars fan out from the middle of the sill to each point of the arch, 0.4 in front
        // of the pane.
        kit.wire({0, trackLevel, -1.8F}, window.back() - QVector3D(0, 0, 0.4F), 0.3F, white);
    }
    kit.loft(vault, purple);
    kit.polygon(Layer::Solid, window, {}, {0, 0, -1}, {0x8fe0f0, Finish::NightLamp});
    board(kit, {0, 12.6F, -2}, 22, SignSheet::board(SignSheet::Board::Station), 5);
}

} // namespace Scenery
