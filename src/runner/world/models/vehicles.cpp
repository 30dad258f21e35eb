/*
 * Builds the traffic's meshes from boxes, tapers and rods. vehicleMesh packs a template's index
 * and its direction into one variant number; vehicle unpacks it, lays the shadow on the road and
 * hands over to car, bus or truck. Each of those builds its body with the nose towards positive z
 * and then calls wheels and lamps, which take their places from the body's dimensions. An oncoming
 * vehicle is turned round as a whole, and parts that must face the rider are turned once more.
 */
#include "runner/world/models/vehicles.h"

#include "runner/world/kit/mesh_library.h"
#include "runner/world/kit/palette.h"
#include "runner/world/kit/sign_sheet.h"

using namespace Palette;
using SignSheet::Board;

namespace {

const Paint window(glass, Finish::Glass);

// The lowest bit of the variant is the direction; the bits above it are the template's index.
bool isOncoming(const Kit& kit) {
    return kit.variant() % 2;
}

void wheels(Kit& kit, float halfWidth, float radius, std::initializer_list<float> axles) {
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        for (const float z : axles) {
            // The axle sits a little lower than the radius, so the tyre dips into the road and
            // shows no gap: a radius of 0.68 gives 0.646, with the lowest point at -0.034.
            const float y = radius * 0.95F;
            kit.rod({halfWidth - 0.62F, y, z}, {halfWidth, y, z}, radius, radius, 10, 0x15131c);
            kit.rod({halfWidth, y, z}, {halfWidth + 0.03F, y, z}, radius * 0.58F, radius * 0.5F, 6, silver);
        }
    }
}

/// Bumper, plate and lamps of the end that the rider sees.
void lamps(Kit& kit, const VehicleTemplate& model, float y) {
    const bool front = isOncoming(kit);
    // vehicle() has already turned an oncoming vehicle by 180 degrees. This second half turn
    // cancels that one, so what is laid out below at negative z faces the rider in both cases, and
    // sits on the nose when the vehicle is oncoming.
    const auto turned = kit.at({}, {0, front ? 180.0F : 0, 0});
    const float z = -model.length() / 2;
    const float edge = model.width() / 2 - 0.1F;
    kit.box({-edge, 0.5F, z}, {edge, 0.9F, z + 0.5F}, 0x2e2b3e);
    kit.box({-0.45F, 0.72F, z - 0.04F}, {0.45F, 1.04F, z + 0.2F}, {white, Finish::NightLamp});
    if (front)
        kit.box({0.9F - edge, y - 0.16F, z + 0.04F}, {edge - 0.9F, y + 0.16F, z + 0.3F}, ink);
    const quint32 light = front ? 0xfff6d8 : 0xff2438;
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        kit.box({edge - 0.9F, y - 0.17F, z}, {edge - 0.24F, y + 0.17F, z + 0.4F}, {light, Finish::Lamp});
        kit.box({edge - 0.24F, y - 0.17F, z}, {edge, y + 0.17F, z + 0.4F}, {orange, Finish::Lamp});
        kit.halo({edge - 0.55F, y, z - 0.15F}, 1.5F, {light, Finish::NightHalo});
        // The pool of light lies at 0.06, above the vehicle's shadow at 0.04, so the two don't
        // share a plane.
        if (kit.has(Detail::Full))
            kit.oval({edge - 0.55F, 0.06F, z - 3}, {1.3F, 0, 0}, {0, 0, 7},
                     {shade(light, 0.5F), Finish::NightHalo});
    }
}

// The board is four times as wide as it is high: a width of 3.1 gives a height of 0.775. The sign
// of z picks the direction it faces, so z has to be measured from a point inside the vehicle.
void lettering(Kit& kit, float y, float z, float width, Board board) {
    kit.sign({-width / 2, y, z}, {width, 0, 0}, {0, width / 4, 0}, {0, 0, z < 0 ? -1.0F : 1.0F},
             SignSheet::board(board), Finish::NightLamp);
}

/// Glass all round, under a painted roof on four pillars.
void cabin(Kit& kit, Slab sill, Slab roof, Paint paint) {
    kit.taper(sill, roof, window);
    kit.taper({roof.y, roof.left - 0.06F, roof.right + 0.06F, roof.back - 0.1F, roof.front + 0.06F},
              {roof.y + 0.16F, roof.left + 0.15F, roof.right - 0.15F, roof.back + 0.2F, roof.front - 0.3F},
              paint);
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        // Three pillars on each side, at the back, middle and front. Interpolating sill and roof
        // separately makes them lean with the glass where the roof is shorter than the sill.
        for (const float along : {0.0F, 0.5F, 1.0F}) {
            kit.rod({sill.right - 0.05F, sill.y, std::lerp(sill.back, sill.front, along)},
                    {roof.right - 0.05F, roof.y, std::lerp(roof.back, roof.front, along)}, 0.15F, 0.13F, 4,
                    paint);
        }
        kit.box({sill.right, sill.y, sill.front - 0.6F},
                {sill.right + 0.3F, sill.y + 0.26F, sill.front - 0.4F}, paint);
    }
}

void car(Kit& kit, const VehicleTemplate& model) {
    enum Style { Saloon, Estate, Coupe };
    const bool taxi = model.kind == VehicleKind::Taxi;
    // The style follows from the template's index, so a model looks the same in both directions:
    // variants 8 and 9 both give 4 % 3 = 1, an Estate.
    const Style style = taxi ? Saloon : Style(kit.variant() / 2 % 3);
    const Paint paint(model.paint, Finish::Gloss);
    const Paint lower = taxi ? Paint(0x262434, Finish::Gloss) : paint;
    // Each layer starts from the very slab that the layer below ends with. A slab changed in one
    // place alone would open a step in the shell.
    kit.taper({0.45F, -1.55F, 1.55F, -3.5F, 3.5F}, {1.1F, -1.66F, 1.66F, -3.68F, 3.68F}, lower);
    kit.taper({1.1F, -1.66F, 1.66F, -3.68F, 3.68F}, {1.55F, -1.62F, 1.62F, -3.64F, 3.6F}, paint);
    kit.taper({1.55F, -1.62F, 1.62F, -3.64F, 3.6F}, {1.8F, -1.48F, 1.48F, -3.4F, 2.2F}, paint);
    // Roofs and sill backs are looked up by Style, so both lists must keep the order of the enum.
    const Slab roofs[] = {{2.7F, -1.14F, 1.14F, -1.5F, 0.6F},
                          {2.95F, -1.24F, 1.24F, -2.9F, 0.7F},
                          {2.5F, -1.05F, 1.05F, -1, 0.4F}};
    const float sillBacks[] = {-2.4F, -3.3F, -2.8F};
    cabin(kit, {1.8F, -1.42F, 1.42F, sillBacks[style], 1.7F}, roofs[style], paint);
    if (style == Coupe) {
        kit.box({-1.45F, 2.02F, -3.6F}, {1.45F, 2.12F, -3.05F}, ink);
        for (const float side : bothSides)
            kit.box({side - 0.06F, 1.7F, -3.4F}, {side + 0.06F, 2.02F, -3.15F}, ink);
    }
    if (taxi) {
        const auto turned = kit.at({0, 0, -0.4F}, {0, isOncoming(kit) ? 180.0F : 0, 0});
        // The box stands on the saloon's roof, whose top is at 2.7 + 0.16 = 2.86. On the estate's,
        // at 3.11, it would sink in, and on the coupe's, at 2.66, it would float.
        kit.box({-0.75F, 2.85F, -0.2F}, {0.75F, 3.25F, 0.2F}, gold);
        lettering(kit, 2.86F, -0.24F, 1.5F, Board::Taxi);
    }
    wheels(kit, 1.69F, 0.68F, {-2.3F, 2.3F});
    lamps(kit, model, 1.36F);
}

void bus(Kit& kit, const VehicleTemplate& model) {
    const Paint paint(model.paint, Finish::Gloss);
    constexpr float end = 8.4F;
    kit.box({-2.05F, 0.6F, -end}, {2.05F, 5.4F, end}, paint);
    // Stripe and windscreens are single boxes pushed right through the body, so they show on both
    // ends. Each layer stands out a little further than the last, 0.03, 0.05 and then 0.06 for the
    // lettering, which keeps them from flickering.
    kit.box({-2.08F, 2.3F, -end - 0.03F}, {2.08F, 2.75F, end + 0.03F}, sand);
    kit.taper({5.4F, -2.05F, 2.05F, -end, end}, {5.9F, -1.6F, 1.6F, 0.4F - end, end - 0.4F}, white);
    kit.box({-1.7F, 3, -end - 0.05F}, {1.7F, 4.45F, end + 0.05F}, window);
    for (float z = -7.7F; z < 7; z += 2.6F)
        kit.box({-2.1F, 3.1F, z}, {2.1F, 4.8F, z + 2.25F}, window);
    for (const float z : {-end - 0.06F, end + 0.06F})
        lettering(kit, 4.55F, z, 3.1F, Board::Bus);
    for (const float side : bothSides)
        kit.sign({side * 2.1F, 0.9F, -2.8F}, {0, 0, 5.6F}, {0, 1.3F, 0}, {side, 0, 0},
                 SignSheet::board(Board::Marlox), Finish::Matte);
    wheels(kit, 2.09F, 0.95F, {-5, 5.4F});
    lamps(kit, model, 1.6F);
}

void truck(Kit& kit, const VehicleTemplate& model) {
    const Paint paint(model.paint, Finish::Gloss);
    constexpr float end = 6.4F;
    kit.box({-1.5F, 0.7F, 0.2F - end}, {1.5F, 1.8F, 4}, ink);
    kit.box({-2.05F, 1.8F, -end}, {2.05F, 6, 2.8F}, paint);
    // Five ribs, from -6.4 to 2.6. The last spans 2.65 to 2.9 and so wraps the body's front edge
    // at 2.8.
    for (float z = -end; z < 3; z += 2.25F)
        kit.box({-2.1F, 1.75F, z + 0.05F}, {2.1F, 6.08F, z + 0.3F}, shade(model.paint, 0.7F));
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        kit.box({0.05F, 2.4F, -end - 0.05F}, {1.8F, 5.7F, -end}, white);
        for (int i = 0; i < 4; ++i) {
            const float x = 0.5F * float(i);
            // The half is mirrored, so both sides begin with gold at the centre line and the
            // middle stripe is twice as wide.
            kit.box({x, 1.82F, -end - 0.05F}, {x + 0.5F, 2.22F, -end},
                    {i % 2 ? ink : gold, Finish::NightLamp});
        }
    }
    lettering(kit, 4.2F, -end - 0.1F, 3.2F, Board::Cargo);
    kit.box({-2, 0.6F, 3.1F}, {2, 3, end}, {white, Finish::Gloss});
    cabin(kit, {3, -1.9F, 1.9F, 3.2F, end - 0.1F}, {4.6F, -1.75F, 1.75F, 3.2F, end - 0.6F}, paint);
    wheels(kit, 2.09F, 0.9F, {-4.6F, -2.6F, 4.6F});
    lamps(kit, model, 1.36F);
}

void vehicle(Kit& kit) {
    const VehicleTemplate& model = vehicleTemplates[kit.variant() / 2];
    const auto turned = kit.at({}, {0, isOncoming(kit) ? 180.0F : 0, 0});
    kit.oval({0, 0.04F, 0}, {model.width() * 0.85F, 0, 0}, {0, 0, model.length() * 0.9F}, {0, Finish::Shade});
    (model.kind == VehicleKind::Bus ? bus : model.kind == VehicleKind::Truck ? truck : car)(kit, model);
}

} // namespace

const Mesh& vehicleMesh(const VehicleTemplate& model, bool oncoming, Detail detail) {
    // The model must be an element of vehicleTemplates itself, since its address gives the index;
    // a copy would not do. The third template, oncoming, becomes 2 * 2 + 1 = 5, which vehicle()
    // splits into 5 / 2 = 2 and 5 % 2 = 1.
    return meshOf(vehicle, 2 * int(&model - vehicleTemplates) + oncoming, detail);
}
