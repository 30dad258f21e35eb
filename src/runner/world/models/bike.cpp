/*
 * Models the parts of the bike in front of the rider as recipes for Kit, who sees them from the
 * negative z side. body puts together the dashboard, the tank, both halves of the handlebar with
 * their mirrors, and a hand on the left grip. Paired parts are written for the right and built
 * again in a mirrored frame. The needle and the digits are recipes of their own, modelled around
 * their own origin and not included in body.
 */
#include "runner/world/models/bike.h"

#include "runner/world/kit/palette.h"
#include "runner/world/kit/sign_sheet.h"

#include <QtMath>

using namespace Palette;

namespace {

using Outline = std::vector<QVector3D>;
const Paint fairing(gold, Finish::Gloss);
const Paint livery(purple, Finish::Gloss);
const Paint chrome(silver, Finish::Gloss);
const Paint plastic(0x2c2940, Finish::Gloss);
constexpr QVector3D grip(0.887F, 2.166F, 0.44F);

// Outlines scaled from one shape have equally many corners in the same order, as loft requires.
Outline scaled(std::span<const QVector2D> shape, float scale, float z) {
    Outline outline;
    for (const QVector2D corner : shape)
        outline.emplace_back(corner * scale, z);
    return outline;
}

void dial(Kit& kit) {
    constexpr float radius = 0.235F;
    kit.rod({0, 0, -0.03F}, {0, 0, 0.1F}, radius + 0.016F, radius + 0.05F, 24, chrome);
    const QRectF picture = SignSheet::dial();
    Outline rim;
    std::vector<QVector2D> uvs;
    for (int i = 0; i < 24; ++i) {
        // The same half step as in Kit's rings, so the picture's corners line up with those of the
        // 24-sided case behind it.
        const float angle = qDegreesToRadians(15 * (float(i) + 0.5F));
        const QVector2D outward(std::cos(angle), std::sin(angle));
        rim.emplace_back(outward * radius, -0.034F);
        // The height is negated because picture rows run downwards. The polygon's radius spans 126
        // pixels of the sheet, enough for the painted rim, which ends at 122.
        uvs.push_back(QVector2D(picture.center()) +
                      outward * QVector2D(picture.width(), -picture.height()) / 2);
    }
    kit.polygon(Layer::Sign, rim, uvs, {0, 0, -1}, {0xffffff, Finish::Lamp});
}

void windscreen(Kit& kit) {
    // One half of the screen, from the middle outwards; dashboard builds it once for each side.
    const QVector3D base[] = {{0, 0.24F, 0.2F}, {0.26F, 0.22F, 0.18F}, {0.52F, 0.1F, 0.14F}};
    const QVector3D top[] = {{0, 0.6F, 0.3F}, {0.2F, 0.57F, 0.28F}, {0.37F, 0.45F, 0.22F}};
    for (size_t i = 0; i < 2; ++i) {
        kit.face({base[i], base[i + 1], top[i + 1], top[i]}, {0, 0, -1},
                 {i ? 0x50309cU : 0x40248aU, Finish::Tint});
        kit.wire(top[i], top[i + 1], 0.008F, 0xd8ccff);
    }
    kit.wire(top[2], base[2], 0.008F, 0xd8ccff);
}

void dashboard(Kit& kit) {
    // Lives until the end of the function, so everything below, the windscreen included, is built
    // in the tilted frame.
    const auto placed = kit.at(Bike::dialCentre, Bike::dashboardTilt);
    constexpr QVector2D cowl[] = {{-0.56F, -0.5F}, {-0.76F, -0.12F}, {-0.56F, 0.14F}, {-0.22F, 0.29F},
                                  {0.22F, 0.29F},  {0.56F, 0.14F},   {0.76F, -0.12F}, {0.56F, -0.5F}};
    // The two shells meet in the outline of scale 0.88 at depth 0.05. Both widen away from the
    // rider, which keeps their slanted edges in view.
    kit.loft({scaled(cowl, 0.88F, 0.05F), scaled(cowl, 1.04F, 0.13F)}, fairing);
    kit.loft({scaled(cowl, 0.82F, 0.03F), scaled(cowl, 0.88F, 0.05F)}, plastic);
    dial(kit);
    for (const float side : bothSides) {
        const auto half = kit.onSide(side);
        const QVector3D window = Bike::speedWindow;
        kit.box(window + QVector3D(-0.145F, -0.085F, 0), window + QVector3D(0.145F, 0.085F, 0.03F), steel);
        // The dark pane is 0.012 smaller all round and 0.004 nearer to the rider, which leaves a
        // steel border showing.
        kit.box(window + QVector3D(-0.133F, -0.073F, -0.004F), window + QVector3D(0.133F, 0.073F, 0),
                {ink, Finish::Lamp});
        const quint32 lights[] = {0x3ddc84, side < 0 ? cyan : orange};
        for (int i = 0; i < 2; ++i) {
            const QVector3D light(0.33F + 0.08F * float(i), 0.085F, 0.02F);
            kit.rod(light, light + QVector3D(0, 0, 0.02F), 0.02F, 0.02F, 8, {lights[i], Finish::Lamp});
        }
        windscreen(kit);
    }
}

void mirror(Kit& kit) {
    kit.rod({0.6F, 2.18F, 0.5F}, {0.66F, 2.46F, 0.62F}, 0.018F, 0.015F, 6, plastic);
    kit.rod({0.66F, 2.45F, 0.62F}, {0.76F, 2.56F, 0.68F}, 0.015F, 0.018F, 6, plastic);
    const auto placed = kit.at({0.84F, 2.62F, 0.66F}, {8, 10, 6});
    constexpr QVector2D shape[] = {{-0.2F, -0.04F}, {-0.15F, 0.08F}, {0.12F, 0.115F},
                                   {0.2F, 0.06F},   {0.17F, -0.08F}, {-0.1F, -0.105F}};
    kit.loft({scaled(shape, 1, 0), scaled(shape, 1.1F, 0.03F), scaled(shape, 0.6F, 0.12F)}, plastic);
    std::vector<QVector2D> uvs;
    // Changes sign with the mirrored frame, so that u grows to the right in both mirrors.
    for (const QVector2D corner : shape)
        uvs.emplace_back((corner.x() + 0.1F) * (kit.mirrored() ? -5.0F : 5.0F), corner.y() * 9);
    // Lies 0.004 in front of the housing. polygon takes the normal as given, so the flat glass is
    // shaded as if it leaned upwards.
    kit.polygon(Layer::Mirror, scaled(shape, 0.9F, -0.004F), uvs, {0, 0.6F, -1}, white);
}

void handlebar(Kit& kit) {
    kit.rod({0.2F, 2.13F, 0.53F}, {0.62F, grip.y(), 0.47F}, 0.032F, 0.032F, 8, chrome);
    // The middle of this rod is at 0.88, 2.166, 0.44, close to `grip`, where body places the hand;
    // the two have to move together.
    kit.rod({0.68F, grip.y(), 0.46F}, {1.08F, grip.y(), 0.42F}, 0.046F, 0.046F, 8, ink);
    kit.rod({1.08F, grip.y(), 0.42F}, {1.13F, grip.y(), 0.415F}, 0.05F, 0.036F, 8, fairing);
    kit.rod({0.56F, grip.y(), 0.475F}, {0.68F, grip.y(), 0.46F}, 0.066F, 0.066F, 8, plastic);
    kit.box({0.595F, 2.19F, 0.4F}, {0.645F, 2.235F, 0.45F}, kit.mirrored() ? gold : red);
    kit.rod({0.6F, 2.17F, 0.56F}, {1.1F, 2.16F, 0.62F}, 0.022F, 0.014F, 4, chrome);
    // Starts at x = 0, so that it meets its mirrored twin without a gap; the plastic taper below
    // does the same.
    kit.taper({2.06F, 0, 0.31F, 0.42F, 0.6F}, {2.12F, 0, 0.28F, 0.45F, 0.58F}, {steel, Finish::Gloss});
    kit.rod({0.22F, 1.7F, 0.6F}, {0.22F, 2.16F, 0.51F}, 0.062F, 0.058F, 8, fairing);
    kit.rod({0.22F, 2.16F, 0.51F}, {0.22F, 2.18F, 0.506F}, 0.03F, 0.026F, 6, chrome);
    kit.taper({1.2F, 0, 0.5F, 0.3F, 0.9F}, {1.95F, 0, 0.58F, 0.56F, 0.9F}, plastic);
    kit.loft({{{0.5F, 2, 0.62F}, {0.74F, 2.06F, 0.8F}, {0.5F, 1.9F, 0.9F}},
              {{0.44F, 1.2F, 0.1F}, {0.82F, 1.2F, 0.4F}, {0.44F, 1.2F, 0.6F}}},
             livery);
}

void tank(Kit& kit) {
    // Every section lists its eight corners in the same order, because loft joins them by
    // position.
    const auto section = [](float z, float halfWidth, float top) {
        return Outline{
            {-halfWidth, 1.5F, z},       {-halfWidth, top - 0.17F, z}, {-halfWidth * 0.72F, top - 0.05F, z},
            {-halfWidth * 0.3F, top, z}, {halfWidth * 0.3F, top, z},   {halfWidth * 0.72F, top - 0.05F, z},
            {halfWidth, top - 0.17F, z}, {halfWidth, 1.5F, z}};
    };
    kit.loft({section(0.42F, 0.24F, 2.07F), section(0.3F, 0.4F, 2.13F), section(0.1F, 0.44F, 2.14F),
              section(-0.25F, 0.3F, 2.05F)},
             livery);
    for (const float side : bothSides) {
        const auto half = kit.onSide(side);
        // The stripe floats 0.003 above the tank, 2.073 over 2.07, so that the two do not compete
        // in depth. It also keeps to the flat top: 0.11 against 0.12 at depth 0.3.
        kit.face(
            {{0.025F, 2.073F, 0.42F}, {0.06F, 2.073F, 0.42F}, {0.11F, 2.133F, 0.3F}, {0.05F, 2.133F, 0.3F}},
            {0, 1, 0}, fairing);
        kit.face({{0.05F, 2.133F, 0.3F}, {0.11F, 2.133F, 0.3F}, {0.12F, 2.146F, 0}, {0.055F, 2.146F, 0}},
                 {0, 1, 0}, fairing);
    }
    kit.rod({0, 2.08F, 0.5F}, {0, 2.14F, 0.5F}, 0.055F, 0.045F, 6, chrome);
}

} // namespace

void Bike::throttleHand(Kit& kit) {
    const Paint leather(0x34304a, Finish::Gloss);
    for (int finger = 0; finger < 4; ++finger) {
        // Centres four fingers on the origin, at -0.093, -0.031, 0.031 and 0.093. Each is 0.056
        // wide, which leaves gaps of 0.006.
        const float x = -0.093F + 0.062F * float(finger);
        kit.rod({x - 0.028F, 0.012F, 0.012F}, {x + 0.028F, 0.012F, 0.012F}, 0.082F, 0.08F, 7, leather);
        kit.ball({x, 0.092F, -0.012F}, {0.029F, 0.022F, 0.036F}, fairing);
    }
    kit.rod({-0.08F, 0.01F, -0.11F}, {-0.18F, -0.005F, -0.04F}, 0.042F, 0.03F, 6, leather);
    const auto section = [](float x, float y, float z, float halfWidth, float halfHeight) {
        Outline outline;
        for (const QVector2D corner :
             {QVector2D(-1, -0.4F), QVector2D(-1, 0.4F), QVector2D(-0.5F, 1), QVector2D(0.5F, 1),
              QVector2D(1, 0.4F), QVector2D(1, -0.4F), QVector2D(0, -1)})
            outline.emplace_back(x + corner.x() * halfWidth, y + corner.y() * halfHeight, z);
        return outline;
    };
    kit.loft({section(0, 0.035F, -0.01F, 0.128F, 0.06F), section(-0.02F, 0.02F, -0.1F, 0.115F, 0.065F),
              section(-0.06F, -0.005F, -0.17F, 0.08F, 0.058F)},
             leather);
    // The cuff starts at -0.16, before the hand ends at -0.17, and is wider, so no gap opens at
    // the wrist. The sleeve in turn begins slightly narrower than the cuff's end.
    kit.loft({section(-0.06F, -0.005F, -0.16F, 0.09F, 0.068F), section(-0.08F, -0.015F, -0.2F, 0.1F, 0.076F)},
             white);
    kit.loft({section(-0.08F, -0.015F, -0.2F, 0.094F, 0.07F), section(-0.2F, -0.09F, -0.62F, 0.13F, 0.11F)},
             livery);
}

void Bike::body(Kit& kit) {
    dashboard(kit);
    tank(kit);
    for (const float side : bothSides) {
        const auto half = kit.onSide(side);
        handlebar(kit);
        mirror(kit);
    }
    // Both placements must be alive for the hand: it is moved to the grip and then mirrored, so it
    // lands at x = -0.887.
    const auto left = kit.onSide(-1);
    const auto onGrip = kit.at(grip);
    throttleHand(kit);
}

void Bike::needle(Kit& kit) {
    // The blade is modelled pointing up, at 90 degrees; another 135 bring it to 225, where the
    // dial has its zero. The depth keeps it in front of the dial's face at -0.034.
    const auto atZero = kit.at({0, 0, -0.045F}, {0, 0, 135});
    kit.face({{-0.014F, -0.04F, 0}, {0.014F, -0.04F, 0}, {0.004F, 0.205F, 0}, {-0.004F, 0.205F, 0}},
             {0, 0, -1}, {orange, Finish::Lamp});
    // The hub covers the root of the blade and stands 0.012 nearer to the rider.
    kit.rod({0, 0, -0.012F}, {}, 0.026F, 0.034F, 10, chrome);
}

void Bike::digit(Kit& kit) {
    // Follows the digit's cell, which is 36 by 52 once trimmed, a ratio of 1.44, so the figure is
    // hardly stretched.
    constexpr float height = digitWidth * 1.45F;
    // The variant is the digit to show, so it has to be 0 to 9.
    kit.sign({-digitWidth / 2, -height / 2, -0.01F}, {digitWidth, 0, 0}, {0, height, 0}, {0, 0, -1},
             SignSheet::digit(kit.variant()), Finish::Lamp);
}
