/*
 * Builds the ground strips and the single props that the zones are put together from. Most props
 * first move the kit to their foot and then use small local coordinates, with negative x towards
 * the road and negative z towards the rider. Placements nest, so a prop can stand inside another,
 * as the parasol does in the stall. The kit's dice vary size, colour and pose, and simple flat
 * outlines cast the shadows of thin or leafy shapes.
 */
#include "runner/world/scenery/props.h"

#include "runner/world/kit/palette.h"

#include <cmath>

using namespace Palette;

namespace Scenery {

namespace {

void postShadow(Kit& kit, QVector3D foot, float height) {
    // An upright strip 0.7 wide, in the plane along the road, stands in for the thin post.
    const QVector3D half(0, 0, 0.35F);
    const QVector3D top = foot + QVector3D(0, height, 0);
    kit.sunShadow({foot - half, foot + half, top + half, top - half});
}

void crownShadow(Kit& kit, QVector3D crown, float radius) {
    // Corners go round the crown in order, which gives a flat hexagon instead of the shadow of a
    // whole ball.
    const auto corner = [&](float x, float z) { return crown + QVector3D(x, 0, z) * radius; };
    kit.sunShadow({corner(-1, 0), corner(-0.5F, -0.9F), corner(0.5F, -0.9F), corner(1, 0), corner(0.5F, 0.9F),
                   corner(-0.5F, 0.9F)});
}

} // namespace

void road(Kit& kit, Stretch stretch) {
    kit.ground({0, -kerb, kerb, stretch.from, stretch.to}, Finish::Lanes);
}

void pavement(Kit& kit, quint32 kerbColour, Stretch stretch) {
    // The stones are stretched to fit: 60 gives 12 of 5, while 13 gives 3 of 4.33. A stretch under
    // 2.5 rounds to no stones and lays nothing.
    const int stones = int(std::round((stretch.to - stretch.from) / 5));
    const float stone = (stretch.to - stretch.from) / float(stones);
    for (int i = 0; i < stones; ++i) {
        const float z = stretch.from + stone * float(i);
        const auto strip = [&](QVector2D inner, QVector2D outer, Paint paint) {
            // The kerb's upright face and the flat tops share one slanted normal, so they are lit
            // alike.
            kit.face({{inner, z}, {outer, z}, {outer, z + stone}, {inner, z + stone}}, {-1, 1, 0}, paint);
        };
        // White comes first, and a whole chunk has an even 12 stones, so the colours go on
        // alternating into the next chunk.
        const quint32 colour = i % 2 ? kerbColour : white;
        strip({kerb, 0}, {kerb + 0.1F, pavementTop}, colour);
        strip({kerb + 0.1F, pavementTop}, {kerb + 0.7F, pavementTop}, colour);
        strip({kerb + 0.7F, pavementTop}, {buildingLine, pavementTop},
              {i % 2 ? 0xffffffU : 0xf0ece8U, Finish::Footpath});
    }
}

void land(Kit& kit, Paint paint, Stretch stretch) {
    // Six strips from 20 to 740, the last going a little past `farOut`. They lie at pavement
    // height, so there is no step at the building line.
    for (float x = buildingLine; x < farOut; x += 120) {
        kit.face({{x, pavementTop, stretch.from},
                  {x + 120, pavementTop, stretch.from},
                  {x + 120, pavementTop, stretch.to},
                  {x, pavementTop, stretch.to}},
                 {0, 1, 0}, paint);
    }
}

void railing(Kit& kit, float x, quint32 colour, Stretch stretch) {
    // Posts stand in the middle of each 5, so railings that follow one another never double a post
    // at the joint.
    for (float z = stretch.from + 2.5F; z < stretch.to; z += 5)
        kit.wire({x, 0.3F, z}, {x, 2.1F, z}, 0.11F, colour);
    // Rails come in lengths of 10, and only the last is cut to the end of the stretch.
    for (float z = stretch.from; z < stretch.to; z += 10) {
        for (const float y : {1.4F, 2.1F})
            kit.wire({x, y, z}, {x, y, std::min(z + 10, stretch.to)}, 0.08F, colour);
    }
}

void barricade(Kit& kit, QVector3D foot) {
    const auto placed = kit.at(foot);
    for (int i = 0; i < 3; ++i) {
        // Three blocks with gaps of 0.1 take 7.7 in all. The rows set them 7.8 or 8 apart, so a
        // changed length here must still fit those steps.
        const float z = 2.6F * float(i);
        kit.taper({0, -0.5F, 0.5F, z, z + 2.5F}, {1.2F, -0.2F, 0.2F, z, z + 2.5F}, i == 1 ? white : orange);
    }
    kit.box({-0.14F, 1.2F, 0.1F}, {0.14F, 1.5F, 0.4F}, {gold, Finish::Lamp});
    kit.halo({0, 1.35F, 0}, 1, {orange, Finish::NightHalo});
}

void roadworks(Kit& kit) {
    constexpr float start = (length - Road::barricadeLength) / 2;
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        // A barricade is 1 wide at its foot and centred there, so the extra 0.5 puts its road side
        // exactly on `Road::barricadeFace`.
        for (float z = start; z < start + Road::barricadeLength; z += 8)
            barricade(kit, {Road::barricadeFace + 0.5F, 0, z});
    }
}

void streetLamp(Kit& kit, float z, quint32 post, quint32 banner) {
    const auto placed = kit.at({13.8F, 0, z});
    kit.rod({0, 0, 0}, {0, 1.8F, 0}, 0.42F, 0.3F, 4, post);
    kit.wire({0, 1.8F, 0}, {0, 12.5F, 0}, 0.24F, post);
    kit.wire({0, 12.4F, 0}, {-1.4F, 14.2F, 0}, 0.2F, post);
    kit.wire({-1.3F, 14.15F, 0}, {-4, 14.7F, 0}, 0.18F, post);
    kit.taper({14.45F, -6, -3.7F, -0.5F, 0.5F}, {14.9F, -5.6F, -3.7F, -0.3F, 0.3F}, post);
    kit.box({-5.8F, 14.2F, -0.4F}, {-4, 14.45F, 0.4F}, {lampLight, Finish::NightLamp});
    // In front of the lamp's near face at -0.4, so the lamp does not cover its own glow. The other
    // halos keep forward in the same way.
    kit.halo({-4.9F, 14.2F, -0.7F}, 4.6F, {0xffc070, Finish::NightHalo});
    kit.face({{0.3F, 11, 0}, {2, 11, 0}, {2, 7.4F, 0}, {1.15F, 6.6F, 0}, {0.3F, 7.4F, 0}}, {0, 0, -1},
             {banner, Finish::NightLamp});
    postShadow(kit, {}, 14);
}

void globeLamp(Kit& kit, float z) {
    const auto placed = kit.at({13.8F, 0, z});
    kit.rod({0, 0, 0}, {0, 2.2F, 0}, 0.5F, 0.25F, 6, white);
    kit.wire({0, 2.2F, 0}, {0, 9.4F, 0}, 0.2F, white);
    kit.wire({-1.4F, 8, 0}, {1.4F, 8, 0}, 0.14F, white);
    for (const QVector3D globe : {QVector3D(-1.4F, 8.6F, 0), QVector3D(0, 9.8F, 0), QVector3D(1.4F, 8.6F, 0)})
        kit.ball(globe, {0.62F, 0.66F, 0.62F}, {0xfff0c8, Finish::NightLamp});
    kit.halo({0, 9, -0.8F}, 5.2F, {0xffc070, Finish::NightHalo});
    postShadow(kit, {}, 10);
}

void trafficLight(Kit& kit, float z) {
    const auto placed = kit.at({13.6F, 0, z});
    kit.rod({0, 0, 0}, {0, 12, 0}, 0.34F, 0.26F, 4, gold);
    kit.rod({0, 11.4F, 0}, {-8, 11.4F, 0}, 0.24F, 0.2F, 4, gold);
    kit.box({-9.4F, 10.7F, -0.5F}, {-5.6F, 12.1F, 0.3F}, ink);
    // The first two are dark and the third bright, so the light shows green. The halo below sits
    // on that third lens: -6.3 - 2 * 1.2 = -8.7.
    const quint32 lenses[] = {0x5a1820, 0x5a4410, 0x3dff9a};
    for (int i = 0; i < 3; ++i) {
        const float x = -6.3F - 1.2F * float(i);
        kit.rod({x, 11.4F, -0.65F}, {x, 11.4F, -0.5F}, 0.48F, 0.48F, 8, {lenses[i], Finish::Lamp});
    }
    kit.halo({-8.7F, 11.4F, -0.9F}, 2, {0x20c070, Finish::Halo});
}

void board(Kit& kit, QVector3D centre, float width, QRectF picture, float aspect) {
    // The height follows from the width: 20 wide at an aspect of 4 is 5 high. The aspect should
    // match the picture's, or it is stretched.
    const QVector3D half(width / 2, width / aspect / 2, 0);
    // The backing is 0.1 larger all round, which leaves a dark frame, and starts 0.15 behind the
    // picture so that the two do not flicker.
    kit.box(centre - half + QVector3D(-0.1F, -0.1F, 0.15F), centre + half + QVector3D(0.1F, 0.1F, 0.5F), ink);
    kit.sign(centre - half, {width, 0, 0}, {0, width / aspect, 0}, {0, 0, -1}, picture, Finish::NightLamp);
}

void gantry(Kit& kit, float z, SignSheet::Board destination) {
    // Posts and beams stand 1 behind `z`, clear of the back of the board, which ends at 0.5.
    for (const float side : bothSides)
        kit.rod({side * 14.4F, 0, z + 1}, {side * 14.4F, 17, z + 1}, 0.55F, 0.45F, 4, silver);
    for (const float y : {14.0F, 16.4F})
        kit.rod({-14.4F, y, z + 1}, {14.4F, y, z + 1}, 0.3F, 0.3F, 4, silver);
    board(kit, {0, 15.2F, z}, 20, SignSheet::board(destination));
    kit.sunShadow({{-14, 15, z}, {14, 15, z}, {14, 15, z + 2}, {-14, 15, z + 2}});
}

void hoarding(Kit& kit, QVector3D foot, float width) {
    for (const float side : bothSides) {
        const QVector3D leg = foot + QVector3D(side * width / 3, 0, 0.9F);
        kit.rod(leg, leg + QVector3D(0, 4 + width / 3, 0), 0.35F, 0.35F, 4, steel);
    }
    // The board is half as high as it is wide, so a centre at 3 + width / 4 keeps its lower edge 3
    // above the foot for any width. At 16 wide it reaches from 3 to 11, and the legs end behind it
    // at 9.33.
    board(kit, foot + QVector3D(0, 3 + width / 4, 0), width, SignSheet::poster(kit.below(16)), 2);
}

void bunting(Kit& kit, float z) {
    constexpr int flags = 20;
    const auto along = [z](float step) {
        // Runs from -1 to 1 over the flags. Its square makes the string sag from 19 at the
        // building lines to 15.5 over the middle of the road.
        const float across = 2 * step / flags - 1;
        return QVector3D(buildingLine * across, 15.5F + 3.5F * across * across, z + 3 * across);
    };
    for (int i = 0; i < flags; ++i) {
        const auto step = float(i);
        kit.wire(along(step), along(step + 1), 0.05F, ink);
        kit.face({along(step + 0.12F), along(step + 0.88F), along(step + 0.5F) - QVector3D(0, 1.8F, 0)},
                 {0, 0, -1}, {accents[size_t(i) % std::size(accents)], Finish::NightLamp});
    }
}

void tree(Kit& kit, QVector3D foot) {
    // The scale belongs to the placement, so trunk, crowns and shadow grow together.
    const auto placed = kit.at(foot, {}, kit.between(0.85F, 1.15F));
    const quint32 colour = kit.chance(0.22F) ? 0xff7a8a : kit.oneOf(leaves);
    kit.rod({0, 0, 0}, {0, 6.5F, 0}, 0.5F, 0.3F, 5, bark);
    kit.ball({0, 8.4F, 0}, {3.2F, 3, 3.2F}, colour, 0.14F);
    if (kit.has(Detail::Full))
        kit.ball({-1.6F, 6.7F, -1.3F}, {2, 1.7F, 2}, shade(colour, 1.12F), 0.14F, 5);
    crownShadow(kit, {0, 8, 0}, 3.2F);
}

void palm(Kit& kit, QVector3D foot) {
    const auto placed = kit.at(foot, {}, kit.between(0.9F, 1.25F));
    const float lean = kit.between(-4.2F, 0.5F);
    // The lean grows with the square of the height, so the trunk leaves the ground upright and
    // bends towards its top. Most leans are negative, over the road.
    const auto trunk = [lean](float up) { return QVector3D(lean * up * up, 14 * up, 0); };
    // Each piece starts at 0.36 and widens upwards to as much as 0.5, so the joints step in and
    // look like rings.
    for (int i = 0; i < 5; ++i)
        kit.rod(trunk(float(i) / 5), trunk(float(i + 1) / 5), 0.36F, 0.5F - 0.02F * float(i), 5,
                i % 2 ? 0xb88654 : 0xa4744a);
    kit.ball(trunk(0.98F), {0.9F, 0.7F, 0.9F}, bark, 0, 4);
    for (int i = 0; i < 9; ++i) {
        // Nine fronds stand 40° apart. With up to 12° of play each way, neighbours keep at least
        // 16° between them.
        const auto frond = kit.at(trunk(1), {kit.between(-28, 16), 40 * float(i) + kit.between(-12, 12), 0});
        const quint32 colour = kit.oneOf(leaves);
        const QVector3D rib(0, 1.3F, 3.2F);
        kit.sunShadow({{}, {-0.9F, 0, 3.3F}, {0, 0, 6}, {0.9F, 0, 3.3F}});
        for (const float side : bothSides) {
            const QVector3D edge(side * 1.15F, 0.5F, 3.3F);
            // Each leaf is laid twice with opposite normals, so that it shows from above and from
            // below.
            for (const float facing : bothSides) {
                kit.face({{}, rib, edge}, {0, facing, 0}, colour);
                kit.face({rib, {0, -1.3F, 7}, edge}, {0, facing, 0}, colour);
            }
        }
    }
    const QVector3D girth(0, 0, 0.4F);
    // The shadow takes the straight line from foot to crown and leaves out the bend.
    kit.sunShadow({-girth, girth, trunk(1) + girth, trunk(1) - girth});
}

void person(Kit& kit, QVector3D foot) {
    // Leaves before any dice are rolled here, so callers need no check of their own for detail.
    if (!kit.has(Detail::Full))
        return;
    const quint32 skins[] = {0xc68a5c, 0x9c6540, 0xe0ac80};
    const auto placed = kit.at(foot, {0, kit.between(-50, 50), 0}, kit.between(0.9F, 1.05F));
    kit.taper({0, -0.3F, 0.3F, -0.15F, 0.15F}, {1.6F, -0.38F, 0.38F, -0.22F, 0.22F},
              kit.chance(0.5F) ? glass : white);
    // Starts 0.1 below the top of the legs, so no gap shows at the waist.
    kit.taper({1.5F, -0.42F, 0.42F, -0.25F, 0.25F}, {2.7F, -0.55F, 0.55F, -0.25F, 0.25F}, kit.oneOf(accents));
    kit.box({-0.24F, 2.75F, -0.24F}, {0.24F, 3.2F, 0.24F}, kit.oneOf(skins));
    kit.box({-0.27F, 3.15F, -0.27F}, {0.27F, 3.36F, 0.27F}, ink);
}

void parasol(Kit& kit, QVector3D foot) {
    const quint32 colour = kit.oneOf(accents);
    kit.wire(foot, foot + QVector3D(0, 4.6F, 0), 0.08F, white);
    for (int i = 0; i < 8; ++i) {
        const auto panel = kit.at(foot, {0, 45 * float(i), 0});
        // At 2.5 from the pole, half of a 45° panel is 2.5 * tan(22.5°), about 1.04, so the eight
        // panels close into a ring. Each is laid for both the upper and the lower side.
        for (const float facing : bothSides)
            kit.face({{0, 5.4F, 0}, {-1.04F, 4.3F, 2.5F}, {1.04F, 4.3F, 2.5F}}, {0, facing, 0},
                     i % 2 ? colour : white);
    }
}

void stall(Kit& kit, QVector3D foot) {
    const auto placed = kit.at(foot);
    kit.box({-0.9F, 0.7F, -1.6F}, {0.9F, 1.9F, 1.6F}, kit.oneOf(accents));
    // The wheels' radius equals the height of their axle, so they just touch the ground.
    kit.rod({-1.05F, 0.7F, 0}, {1.05F, 0.7F, 0}, 0.7F, 0.7F, 8, ink);
    kit.ball({0, 2, -0.7F}, {0.7F, 0.6F, 0.8F}, orange, 0.1F, 4);
    parasol(kit, {});
    kit.halo({0, 3.6F, -1}, 2.4F, {0xffb060, Finish::NightHalo});
}

void sailingBoat(Kit& kit, float x, float z) {
    // The hull lies along z, and a turn of 50° to 130° shows the rider its side rather than its
    // bow.
    const auto placed = kit.at({x, seaLevel, z}, {0, kit.between(50, 130), 0}, kit.between(1, 1.5F));
    kit.taper({0, -0.8F, 0.8F, -4, 3.5F}, {1.5F, -1.6F, 1.6F, -5, 6}, white);
    for (const float facing : bothSides) {
        kit.face({{0, 2.2F, 0.4F}, {0, 14, 0.4F}, {0, 2.4F, -5}}, {facing, 0, 0}, white);
        // The sail's colour comes from the distance: 73.4 gives 73 % 4 = 1. So `x` must not be
        // negative, and `accents` needs at least four entries.
        kit.face({{0, 2, 0.9F}, {0, 12, 0.9F}, {0, 2, 5.8F}}, {facing, 0, 0}, accents[int(x) % 4]);
    }
    kit.halo({0, 14, 0}, 1.6F, {lampLight, Finish::NightHalo});
}

} // namespace Scenery
