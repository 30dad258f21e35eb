/*
 * Builds the seafront, with the sea on the left of the road and the town on the right. `promenade`
 * switches to the left side itself and its placement ends when it returns, so callers go straight
 * on with the right-hand side. The pier is placed around the wheel's hub, while the wheel is built
 * about its own origin.
 */
#include "runner/world/kit/palette.h"
#include "runner/world/scenery/buildings.h"
#include "runner/world/scenery/zones.h"

using namespace Palette;

namespace Scenery {

namespace {

void beach(Kit& kit) {
    // The factor 0.20944 is a full turn over 30, so two waves fit the 60 of a chunk and the shore
    // is back at 35 on both ends.
    constexpr float waterline = 35;
    // The waves of the shoreline close at the chunk's ends.
    const auto shore = [](float z) { return waterline + 2.5F * std::sin(z * 0.20944F); };
    for (float z = 0; z < length; z += 5) {
        const float next = z + 5;
        kit.face({{buildingLine, pavementTop, z},
                  {shore(z), seaLevel, z},
                  {shore(next), seaLevel, next},
                  {buildingLine, pavementTop, next}},
                 {0, 1, 0}, sand);
        // The foam floats 0.12 above the sea. The sand climbs about 0.22 per unit inland, so it
        // hides the foam's inner edge.
        const float y = seaLevel + 0.12F;
        kit.face({{shore(z) - 1, y, z},
                  {shore(z) + 3, y, z},
                  {shore(next) + 3, y, next},
                  {shore(next) - 1, y, next}},
                 {0, 1, 0}, white);
    }
    // Starts at 31, inside the shore's nearest reach of 32.5, so the sloping sand covers the sea's
    // edge and no gap opens.
    kit.ground({seaLevel, waterline - 4, farOut, 0, length}, Finish::Sea);
}

void palmsAndLamps(Kit& kit) {
    for (const float z : lampStations) {
        globeLamp(kit, z);
        palm(kit, {16.5F, 0, z - 13});
    }
}

} // namespace

void promenade(Kit& kit) {
    const auto placed = kit.onSide(-1);
    pavement(kit, teal);
    beach(kit);
    palmsAndLamps(kit);
    if (!kit.has(Detail::Full))
        return;
    parasol(kit, {kit.between(23, 26), -1, kit.between(5, 55)});
    for (int i = 0; i < (kit.has(Detail::Lavish) ? 4 : 2); ++i)
        person(kit, {kit.between(16, 19), pavementTop, kit.between(0, length)});
    if (kit.chance(0.35F))
        sailingBoat(kit, kit.between(70, 200), 30);
}

void seafrontStreet(Kit& kit) {
    road(kit);
    promenade(kit);
    pavement(kit, teal);
    land(kit, grass);
    palmsAndLamps(kit);
    seafrontBlock(kit, {0, 30});
    seafrontBlock(kit, {30, length});
}

void seafrontJunction(Kit& kit) {
    // Only the right-hand side gets the side street; on the left the promenade runs on unbroken.
    constexpr float inland[] = {1};
    crossroads(kit, inland);
    promenade(kit);
    globeLamp(kit, lampStations[0]);
    palm(kit, {22, 0, 8});
    stall(kit, {17, pavementTop, 52});
    hoarding(kit, {29, 2, 52}, 16);
    tower(kit, 50, 46);
}

void funfairPier(Kit& kit) {
    const auto placed = kit.at({bigWheelHub.x(), 0, bigWheelHub.z()});
    kit.box({-26, -0.6F, -8}, {46, 0.4F, 8}, bark);
    for (float x = -24; x < 30; x += 8)
        kit.rod({x, seaLevel, -7}, {x, -0.6F, -7}, 0.6F, 0.6F, 4, white);
    // The legs meet at z = 2, within the wheel's axle, which reaches from -1 to 3.
    for (const float side : bothSides)
        kit.rod({side * 15, 0, 2}, {0, bigWheelHub.y(), 2}, 1.1F, 0.8F, 4, white);
    kit.rod({28, 0, 0}, {28, 5, 0}, 5, 5, 8, white);
    kit.rod({28, 5, 0}, {28, 11, 0}, 6.4F, 0, 8, {red, Finish::NightLamp});
}

void bigWheel(Kit& kit) {
    constexpr int cabins = 14;
    constexpr float radius = 28;
    kit.rod({0, 0, -1}, {0, 0, 3}, 2.6F, 2.6F, 8, {gold, Finish::NightLamp});
    for (int i = 0; i < cabins; ++i) {
        const auto spoke = kit.at({}, {0, 0, 360.0F * float(i) / cabins});
        const Paint colour(accents[size_t(i) % std::size(accents)], Finish::NightLamp);
        kit.wire({}, {0, radius, 0}, 0.25F, white);
        // Half a rim piece is tan(180° / 14), about 0.229, of its ring's radius, so the 14 pieces
        // meet end to end. Another number of cabins needs another factor.
        for (const float ring : {radius, radius * 0.6F})
            kit.rod({-0.229F * ring, ring, 0}, {0.229F * ring, ring, 0}, 0.5F, 0.5F, 4,
                    {pink, Finish::NightLamp});
        kit.ball({0, radius, -1}, {2.4F, 2.4F, 2}, colour);
        kit.halo({0, radius, -3.5F}, 6, {colour.rgb, Finish::NightHalo});
    }
}

} // namespace Scenery
