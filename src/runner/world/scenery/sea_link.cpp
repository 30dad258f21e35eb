/*
 * Builds a cable-stayed bridge over the sea. `bridgeDeck` lays road, parapets and water,
 * `bridgehead` closes the edge where the land stops, and `cableStays` raises the pylon and hangs
 * the stays. The stays reach far beyond one chunk, so `cableStays` is called for the pylon's chunk
 * and again for those after it, with `past` counting the chunks between.
 */
#include "runner/world/kit/palette.h"
#include "runner/world/scenery/zones.h"

using namespace Palette;

namespace Scenery {

namespace {

constexpr float pylonZ = 30;
constexpr float stayGap = 12;
// With 12 between stays, they reach 144 each way, from z = -114 to 174 as seen from the pylon's
// chunk.
constexpr int staysEachWay = 12;

void islet(Kit& kit, float x, float z) {
    const auto placed = kit.at({x, seaLevel, z}, {}, kit.between(0.8F, 1.4F));
    kit.ball({}, {24, 7, 16}, rock, 0.15F, 7);
    kit.ball({3, 4, 0}, {16, 6, 11}, grass, 0.15F, 7);
    for (int band = 0; band < 4; ++band) {
        const auto y = float(6 + 5 * band);
        // Each band begins with the radius at which the one below ended: the first goes from 2.7
        // to 2.45, and the second starts at 3 - 11 / 20 = 2.45.
        kit.rod({-6, y, 0}, {-6, y + 5, 0}, 3 - y / 20, 2.75F - y / 20, 8, band % 2 ? red : white);
    }
    kit.rod({-6, 26, 0}, {-6, 28, 0}, 1.3F, 1.3F, 6, {lampLight, Finish::Lamp});
    kit.rod({-6, 28, 0}, {-6, 30, 0}, 2, 0, 6, red);
    kit.halo({-6, 27, -2}, 12, {lampLight, Finish::NightHalo});
}

void pylon(Kit& kit) {
    const auto placed = kit.at({0, 0, pylonZ});
    for (const float side : bothSides) {
        const auto leg = kit.onSide(side);
        kit.box({15, seaLevel, -6}, {26, 1.5F, 6}, concrete);
        // The leg leans in until it touches the middle line at 66. There the mirrored pair is 3.2
        // wide each way, which is the foot of the single mast above.
        kit.taper({1.5F, 17, 23, -3.5F, 3.5F}, {66, 0, 3.2F, -2.2F, 2.2F}, white);
        // Stands 0.2 proud of the leg's front all the way up, or the leg would hide it.
        kit.taper({1.5F, 19.6F, 20.4F, -3.7F, -3.4F}, {66, 1.3F, 1.9F, -2.4F, -2.1F},
                  {cyan, Finish::NightLamp});
        kit.sunShadow({{20, 0, -3}, {20, 0, 3}, {2, 66, 2}, {2, 66, -2}});
    }
    kit.box({-14, 24, -2}, {14, 28, 2}, white);
    kit.taper({66, -3.2F, 3.2F, -2.2F, 2.2F}, {108, -1.4F, 1.4F, -1.4F, 1.4F}, white);
    kit.taper({108, -1.4F, 1.4F, -1.4F, 1.4F}, {116, 0, 0, 0, 0}, {red, Finish::NightLamp});
    kit.halo({0, 113, -2}, 7, {red, Finish::NightHalo});
}

} // namespace

void bridgeDeck(Kit& kit, Stretch stretch) {
    road(kit, stretch);
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        kit.ground({seaLevel, 10, farOut, stretch.from, stretch.to}, Finish::Sea);
        for (float z = stretch.from; z < stretch.to; z += 5) {
            kit.taper({0, kerb, kerb + 1.3F, z, z + 5}, {0.5F, kerb + 0.3F, kerb + 1.3F, z, z + 5},
                      int(z / 5) % 2 ? blue : white);
        }
        railing(kit, kerb + 1.1F, white, stretch);
        for (const float z : lampStations) {
            if (z > stretch.from && z < stretch.to)
                streetLamp(kit, z, white, cyan);
        }
        // Boats and islets need a whole chunk of open sea, so a partial stretch gets none.
        // Otherwise each side has a boat with a chance of 0.4, and an islet with 0.6 * 0.2 = 0.12.
        if (!kit.has(Detail::Full) || stretch.to - stretch.from < length)
            continue;
        if (kit.chance(0.4F))
            sailingBoat(kit, kit.between(50, 190), kit.between(10, 50));
        else if (kit.chance(0.2F))
            islet(kit, kit.between(110, 200), 30);
    }
}

void bridgehead(Kit& kit, float z) {
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        for (float x = kerb; x < farOut; x += 120)
            kit.box({x, seaLevel, z - 1}, {x + 120, 0.9F, z + 1}, concrete);
        kit.taper({0, 13.4F, 18, z - 2.3F, z + 2.3F}, {17, 14.4F, 17, z - 1.3F, z + 1.3F}, white);
        // The ball's underside is at 16.7, a little below the pillar's top at 17, so it sits
        // firmly on it.
        kit.ball({15.7F, 18.4F, z}, {1.6F, 1.7F, 1.6F}, {gold, Finish::NightLamp});
        kit.halo({15.7F, 18.4F, z - 2}, 6, {gold, Finish::NightHalo});
    }
}

void cableStays(Kit& kit, int past) {
    if (past == 0)
        pylon(kit);
    for (int stay = -staysEachWay; stay <= staysEachWay; ++stay) {
        // A stay goes with the chunk that holds its far end, so that it never arrives before its pylon.
        const float anchor = pylonZ + stayGap * float(stay);
        // All stays before the pylon have anchors below 60 and fall to chunk 0, along with stays 1
        // and 2. Stay 3 is anchored at 66 and goes to chunk 1, up to stay 7; stays 8 to 12 go to
        // chunk 2.
        if (stay == 0 || std::max(0, int(anchor / length)) != past)
            continue;
        const float start = length * float(past);
        for (const float side : bothSides) {
            const QVector3D foot(side * 13.7F, 0.5F, anchor - start);
            // Measured from the start of this chunk, so in later chunks the head lies at a
            // negative z, back at the pylon. Outer stays are fixed higher, from 69.3 to 105.6, all
            // within the mast.
            const QVector3D head(side, 66 + 3.3F * float(std::abs(stay)), pylonZ - start);
            for (int part = 0; part < 3; ++part) {
                const QVector3D third = (head - foot) / 3;
                kit.wire(foot + third * float(part), foot + third * float(part + 1), 0.17F, 0xffffff);
            }
        }
    }
}

} // namespace Scenery
