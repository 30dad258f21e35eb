/*
 * Composes city chunks from the shared props and buildings. Road surfaces that span both sides go
 * down once; what stands beside the road is written for the right-hand side and repeated under
 * each `onSide`, whose placement holds while `placed` is in scope. `cityJunction` only fills the
 * corners that `crossroads` leaves beside the side street.
 */
#include "runner/world/kit/palette.h"
#include "runner/world/scenery/buildings.h"
#include "runner/world/scenery/zones.h"

using namespace Palette;

namespace Scenery {

namespace {
const Paint paving(0xe0dcd8, Finish::Footpath);
}

void cityStreet(Kit& kit) {
    road(kit);
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        pavement(kit, ink);
        land(kit, paving);
        for (float z = 0; z < length; z += 20)
            shopHouse(kit, {z, z + 20});
        if (kit.has(Detail::Full) && kit.chance(0.6F))
            tower(kit, kit.between(46, 70), kit.between(0, 30));
        for (const float z : lampStations)
            streetLamp(kit, z, steel, z < 30 ? gold : purple);
        tree(kit, {15.6F, 0, 30});
        if (kit.chance(0.5F))
            railing(kit, 13.6F, gold, {0, 10});
        else
            stall(kit, {15.6F, pavementTop, 6});
        // The two dice for the spot are rolled here for each person, even below full detail, where
        // `person` itself builds nothing.
        for (int i = 0; i < (kit.has(Detail::Lavish) ? 6 : 3); ++i)
            person(kit, {kit.between(15, 18.5F), pavementTop, kit.between(10, 58)});
    }
}

void crossroads(Kit& kit, std::span<const float> sides) {
    // Five strips follow along z: lanes, a crossing 7 deep, asphalt reaching 1 past the side
    // street, a second crossing, lanes. The street must keep 8 clear of both chunk ends, or a
    // stretch of road would run backwards.
    const auto [from, to] = crossingStreet;
    road(kit, {0, from - 8});
    kit.ground({0, -kerb, kerb, from - 8, from - 1}, Finish::Crossing);
    kit.ground({0, -kerb, kerb, from - 1, to + 1}, Finish::Asphalt);
    kit.ground({0, -kerb, kerb, to + 1, to + 8}, Finish::Crossing);
    road(kit, {to + 8, length});
    for (const float side : sides) {
        const auto placed = kit.onSide(side);
        kit.ground({0, kerb, farOut, from, to}, Finish::Asphalt);
        for (const Stretch corner : {Stretch{0, from}, Stretch{to, length}}) {
            pavement(kit, ink, corner);
            land(kit, paving, corner);
        }
        // The top lies 0.02 under the pavement, so the two surfaces do not flicker, and the face
        // towards the side street shows as its far kerb.
        kit.box({kerb, 0, to}, {140, pavementTop - 0.02F, to + 1}, white);
        // The side street is closed for the race.
        for (float z = from + 0.5F; z < to - 7; z += 7.8F)
            barricade(kit, {13.4F, 0, z});
        trafficLight(kit, to + 2);
        for (int i = 0; i < 5; ++i)
            person(kit, {kit.between(15, 30), pavementTop, to + kit.between(0.5F, 2)});
    }
}

void cityJunction(Kit& kit) {
    crossroads(kit, bothSides);
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        shopHouse(kit, {0, 15});
        shopHouse(kit, {45, length});
        streetLamp(kit, lampStations[0], steel, gold);
        tower(kit, 46, 46);
    }
}

void parkway(Kit& kit, Stretch stretch) {
    road(kit, stretch);
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        pavement(kit, ink, stretch);
        land(kit, grass, stretch);
        for (const float z : lampStations) {
            if (z > stretch.from && z < stretch.to)
                streetLamp(kit, z, steel, gold);
        }
        // Counted from the start of the stretch: a whole chunk gets trees at 5, 17, 29, 41 and 53.
        for (float z = stretch.from + 5; z < stretch.to - 3; z += 12) {
            tree(kit, {kit.between(22, 26), 0, z});
            if (kit.has(Detail::Full))
                tree(kit, {kit.between(32, 70), 0, z});
        }
    }
}

} // namespace Scenery
