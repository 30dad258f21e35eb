/*
 * Builds the houses, seafront blocks, mills and towers beside the road. Everything is laid out for
 * the right-hand side, with x growing away from the road, so the walls worth building are those at
 * the left and the back of a slab. Each builder picks its colours and number of floors, raises the
 * walls and then moves body.y up to their top, because ledge, frontShadow and the roof parts take
 * their height from it. The random draws come from the kit in sequence, so their order is part of
 * the look.
 */
#include "runner/world/scenery/buildings.h"

#include "runner/world/kit/palette.h"

#include <cmath>

using namespace Palette;

namespace Scenery {

namespace {

constexpr float storey = 5;
constexpr float shopHeight = 7;
constexpr float depth = 22;

constexpr quint32 townWalls[] = {0xf4a259, 0xf26d6d, 0xffd97a, 0x5ec4b6,
                                 0x9d8ae0, 0xf7e6cf, 0x6fa8e8, 0xf08fb0};
constexpr quint32 seafrontWalls[] = {0xffe3d0, 0xc8f0e0, 0xffd0dc, 0xfff2c0, 0xd0e4ff};
constexpr quint32 bricks[] = {0xb8563f, 0xc9774a, 0x9a4a48, 0xd8a070};
constexpr quint32 towerWalls[] = {0x7fb2e0, 0xa8d8e0, 0x9c9ce0, 0xe8dcd0};

/// The two walls that can be seen, with windows, from `base.y` up by whole storeys. Gives the height of their
/// top.
float walls(Kit& kit, Slab base, int floors, Paint paint) {
    // The top is base.y plus 5 for each floor: a shop house with 3 floors above its 7 high shop
    // ends at 22.
    const QVector3D up(0, storey * float(floors), 0);
    // Windows are spaced about 4.2 apart, rounded to whole columns so that none is cut: a wall 22
    // long gets 5, one of 26 gets 6. A wall shorter than 2.1 would get none.
    const auto wall = [&](float x, float z, QVector3D across, QVector3D outward) {
        kit.facade({x, base.y, z}, across, up, outward, {std::round(across.length() / 4.2F), float(floors)},
                   paint);
    };
    const QVector3D along(0, 0, base.front - base.back);
    const QVector3D across(base.right - base.left, 0, 0);
    wall(base.left, base.back, along, {-1, 0, 0});
    wall(base.left, base.back, across, {0, 0, -1});
    return base.y + up.y();
}

// The ledge juts out towards the road and at both ends, but not on the right, which is out of
// sight.
void ledge(Kit& kit, Slab around, float reach, float height, Paint paint) {
    kit.box({around.left - reach, around.y, around.back - reach},
            {around.right, around.y + height, around.front + reach}, paint);
}

// The quad stands in the plane of the road-side wall, from the ground to roof.y. Callers must
// therefore have raised the slab to the top of the walls first.
void frontShadow(Kit& kit, Slab roof) {
    // The sun stands on the left: only that side's buildings shade the road.
    if (kit.mirrored())
        kit.sunShadow({{roof.left, 0, roof.back},
                       {roof.left, 0, roof.front},
                       {roof.left, roof.y, roof.front},
                       {roof.left, roof.y, roof.back}});
}

void awning(Kit& kit, float x, Stretch span) {
    const quint32 colour = kit.oneOf(accents);
    // An odd number, so the awning begins and ends with the coloured stripe.
    constexpr int stripes = 7;
    const float width = (span.to - span.from) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float z = span.from + width * float(i);
        kit.loft({{{x, 6.2F, z}, {x - 2.8F, 4.9F, z}, {x - 2.8F, 4.4F, z}, {x, 5.6F, z}},
                  {{x, 6.2F, z + width},
                   {x - 2.8F, 4.9F, z + width},
                   {x - 2.8F, 4.4F, z + width},
                   {x, 5.6F, z + width}}},
                 i % 2 ? white : colour);
    }
}

void shopFront(Kit& kit, Slab plot, quint32 wall) {
    const float x = plot.left;
    kit.box({x, 0, plot.back}, {plot.right, shopHeight, plot.front}, shade(wall, 0.72F));
    const quint32 interiors[] = {0xffd98a, 0xffc2a0, 0xbfeaff, 0xffe9c0};
    const quint32 interior = kit.oneOf(interiors);
    // Three bays, each with a pane 1 narrower than itself. The 1.4 leaves equal margins: the first
    // pane starts 1.2 after the back and the last ends 1.2 before the front.
    const float bay = (plot.front - plot.back - 1.4F) / 3;
    for (int i = 0; i < 3; ++i) {
        const float z = plot.back + 1.2F + bay * float(i);
        // The middle bay reaches almost to the ground as the door; the outer two are lit windows
        // above a low wall.
        kit.box({x - 0.15F, i == 1 ? 0.3F : 1.3F, z}, {x, 4.8F, z + bay - 1},
                i == 1 ? Paint(glass, Finish::Glass) : Paint(interior, Finish::NightLamp));
    }
    awning(kit, x, {plot.back + 1, plot.front - 1});
    // The name depends on variant, place and side, without a random draw. Variant 1 with a plot
    // starting at 40.4 on the mirrored side gives 5 + 2 + 7 = 14. The hanging board below reuses
    // it, so both signs of a shop agree.
    const QRectF name = SignSheet::shop(5 * kit.variant() + int(plot.back / 20) + (kit.mirrored() ? 7 : 0));
    kit.sign({x - 0.6F, 6.4F, plot.back + 4}, {0, 0, plot.front - plot.back - 8}, {0, 2.4F, 0}, {-1, 0, 0},
             name, Finish::NightLamp);
    if (kit.chance(0.7F)) {
        const QVector3D centre(x - 3.3F, kit.between(10.5F, 14), plot.back + 0.6F);
        board(kit, centre, 6.4F, name, 3.2F);
        kit.halo(centre + QVector3D(0, 0, 0.8F), 6, {shade(kit.oneOf(accents), 0.7F), Finish::NightHalo});
    }
}

void waterTank(Kit& kit, QVector3D foot) {
    kit.rod(foot, foot + QVector3D(0, 5, 0), 2, 2, 6, kit.chance(0.5F) ? steel : silver);
    kit.rod(foot + QVector3D(0, 5, 0), foot + QVector3D(0, 6.4F, 0), 2.3F, 0, 6, red);
}

} // namespace

void shopHouse(Kit& kit, Stretch plot) {
    const quint32 wall = kit.oneOf(townWalls);
    // Two to five floors on the mirrored side, which shades the road, and two to seven on the
    // other.
    const int floors = 2 + kit.below(kit.mirrored() ? 4 : 6);
    // The slab starts on top of the shop. The 0.4 taken off at each end leaves a gap of 0.8
    // between neighbours.
    Slab body{shopHeight, buildingLine, buildingLine + depth, plot.from + 0.4F, plot.to - 0.4F};
    shopFront(kit, body, wall);
    const float top =
        walls(kit, body, floors, {wall, kit.chance(0.25F) ? Finish::RibbonWindows : Finish::Windows});

    // Balconies start at the second floor above the shop. With a top of 22 they come at 12 and 17;
    // the limit of top - 1 keeps one from landing on the roof line.
    if (kit.has(Detail::Full) && kit.chance(0.6F)) {
        const quint32 colour = kit.chance(0.5F) ? white : shade(wall, 0.8F);
        for (float y = shopHeight + storey; y < top - 1; y += storey)
            kit.box({body.left - 1.5F, y - 0.3F, body.back + 4}, {body.left, y + 1.3F, body.front - 4},
                    colour);
    }
    // From here on body.y is the roof; the ledge and the shadow depend on it.
    body.y = top;
    ledge(kit, body, 0.7F, 1, white);
    frontShadow(kit, body);
    // Hoardings go on low houses of two or three floors. The others, and low ones that miss the
    // draw, get a tank at full detail.
    if (floors <= 3 && kit.chance(0.6F))
        hoarding(kit, {body.left + 7, top, body.back + 3}, 16);
    else if (kit.has(Detail::Full))
        waterTank(kit, {body.left + 4, top + 1, body.back + 4});
    // One box for each floor, at 11, 16 and 21 under a top of 22. They end 2.6 from the back,
    // clear of the balconies that start at 4.
    if (kit.has(Detail::Lavish)) {
        for (float y = shopHeight + 4; y < top; y += storey)
            kit.box({body.left - 0.9F, y, body.back + 1}, {body.left, y + 1, body.back + 2.6F}, silver);
        kit.wire({body.left + 1, top, body.front - 3}, {body.left + 1, top + 9, body.front - 3}, 0.1F, steel);
    }
}

void seafrontBlock(Kit& kit, Stretch plot) {
    const quint32 wall = kit.oneOf(seafrontWalls);
    const quint32 trims[] = {teal, pink, orange, blue};
    const quint32 trim = kit.oneOf(trims);
    const int floors = 4 + kit.below(4);
    Slab body{pavementTop, buildingLine + 6, buildingLine + 6 + depth, plot.from + 4, plot.to - 3};
    const float top = walls(kit, body, floors, {wall, Finish::Windows});
    // The round corner is centred 1 inside the corner nearest to the road and the approaching
    // rider, so most of the drum stands out from both walls.
    const QVector3D corner(body.left + 1, 0, body.back + 1);
    const auto drum = [&](float from, float to, float radius, Paint paint) {
        kit.rod(corner + QVector3D(0, from, 0), corner + QVector3D(0, to, 0), radius, radius, 8, paint);
    };
    drum(0, top + 3, 3.6F, {shade(glass, 1.2F), Finish::Glass});
    // A band for each floor, 0.8 below the next storey's line. The last is thicker and in the trim
    // colour: it runs from 0.8 below the top to 1 above it and serves as the parapet.
    for (int floor = 1; floor <= floors; ++floor) {
        body.y = pavementTop + storey * float(floor) - 0.8F;
        drum(body.y - 0.4F, body.y + 1.8F, 4.3F, wall);
        ledge(kit, body, 0.8F, floor == floors ? 1.8F : 0.7F, floor == floors ? trim : white);
    }
    drum(top + 3, top + 3.8F, 4.4F, {trim, Finish::NightLamp});
    drum(top + 3.8F, top + 6, 2, white);
    kit.wire(corner + QVector3D(0, top + 6, 0), corner + QVector3D(0, top + 12, 0), 0.14F, white);
    if (kit.chance(0.4F))
        board(kit, {body.left + 13, top + 3.4F, body.back}, 14, SignSheet::board(SignSheet::Board::Hotel));
    kit.box({buildingLine + 0.5F, 0, plot.from + 2}, {buildingLine + 2, 1.9F, plot.to - 2}, leaves[2]);
}

void mill(Kit& kit, Stretch plot) {
    const quint32 brick = kit.oneOf(bricks);
    Slab body{3, buildingLine + 4, buildingLine + 4 + depth, plot.from + 3, plot.to - 3};
    kit.box({body.left - 0.3F, 0, body.back - 0.3F}, {body.right, 3, body.front}, shade(brick, 0.65F));
    // walls() still sees the old height of 3, the top of the plinth; the result, 13 or 18, then
    // becomes the roof level for what follows.
    body.y = walls(kit, body, 2 + kit.below(2), {brick, Finish::Windows});
    ledge(kit, body, 0.4F, 0.7F, sand);
    frontShadow(kit, body);
    // Three teeth share the length. Each profile rises straight up 4.5 at its near end and slopes
    // down to the foot of the next.
    const float tooth = (body.front - body.back) / 3;
    for (int i = 0; i < 3; ++i) {
        const float z = body.back + tooth * float(i);
        kit.extrude({{z, body.y}, {z, body.y + 4.5F}, {z + tooth, body.y}}, body.left, body.right,
                    shade(teal, 0.8F));
    }
    if (kit.chance(0.5F)) {
        const QVector3D foot(body.left + 9, 0, body.front + 2);
        kit.rod(foot, foot + QVector3D(0, 42, 0), 2.6F, 1.6F, 8, brick);
        kit.rod(foot + QVector3D(0, 42, 0), foot + QVector3D(0, 45, 0), 1.8F, 1.8F, 8, white);
    }
    // A painted wall along the pavement.
    for (float z = plot.from; z < plot.to - 1; z += 5)
        kit.box({buildingLine, 0, z}, {buildingLine + 0.6F, 3.4F, z + 5}, shade(kit.oneOf(accents), 1.15F));
    if (kit.chance(0.5F))
        hoarding(kit, {buildingLine + 3, 1.5F, plot.from + 1}, 11);
}

void tower(Kit& kit, float x, float z) {
    const Paint paint(kit.oneOf(towerWalls), kit.chance(0.6F) ? Finish::CurtainWall : Finish::RibbonWindows);
    // The main block is 26 square with 11 to 19 floors, so 55 to 95 high. The upper block stands
    // on it, set back by 4 on each side, with 1 to 3 floors more.
    Slab body{0, x, x + 26, z, z + 26};
    body.y = walls(kit, body, 11 + kit.below(9), paint);
    ledge(kit, body, 0.4F, 1.2F, {kit.chance(0.5F) ? cyan : pink, Finish::NightLamp});
    body = {body.y, x + 4, x + 22, z + 4, z + 22};
    body.y = walls(kit, body, 1 + kit.below(3), paint);
    const QVector3D peak(x + 13, body.y + kit.between(2, 12), z + 13);
    // Left equals right and back equals front in the upper slab, so the roof closes to a point,
    // where the mast begins.
    kit.taper(body, {peak.y(), peak.x(), peak.x(), peak.z(), peak.z()}, white);
    kit.wire(peak, peak + QVector3D(0, 10, 0), 0.25F, white);
    kit.halo(peak + QVector3D(0, 10, 0), 3, {red, Finish::NightHalo});
}

} // namespace Scenery
