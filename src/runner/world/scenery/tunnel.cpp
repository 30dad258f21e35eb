/*
 * Builds the road tunnel: the bore, the portal under its hill, and a dark plug. `tunnelBore` goes
 * along in panels of 5, and the number of the panel decides which fittings it gets. Lining and
 * ribs are half sections from the kerb or wall to the middle of the ceiling, completed by
 * mirroring. The hill and the portal's beams span the full width and are built once, outside the
 * mirrored part.
 */
#include "runner/world/kit/palette.h"
#include "runner/world/scenery/zones.h"

#include <cmath>

using namespace Palette;

namespace Scenery {

namespace {

// The vertex shader takes whatever lies within 15.2 by 11.4 for the tunnel's inside.
constexpr float wall = 14.6F;
constexpr float ceiling = 11;
// A chunk holds 12 panels. The fittings go by panel number, so a stretch should begin on a
// multiple of 5.
constexpr float panel = 5;

void lining(Kit& kit, float z, bool even) {
    const quint32 tile = even ? 0xf2e6d0 : 0xe6d6bc;
    const struct {
        QVector2D to;
        Paint paint;
    } bands[] = {
        {{kerb, 0.6F}, even ? gold : ink},
        {{wall, 0.6F}, concrete},
        {{wall, 2.2F}, shade(teal, 0.7F)},
        {{wall, 3.6F}, teal},
        {{wall, 3.85F}, {cyan, Finish::Lamp}},
        {{wall, 9}, tile},
        {{wall - 2, ceiling}, 0x8a7f8c},
        {{0.25F, ceiling}, even ? 0x77708cU : 0x5f5874U},
        {{0, ceiling}, even ? Paint(cyan, Finish::Lamp) : Paint(steel)},
    };
    // The bands form one outline from the foot of the kerb, up the wall and over to the middle.
    // Each starts where the last one ended.
    QVector2D from(kerb, 0);
    for (const auto& [to, paint] : bands) {
        // The direction of the band turned by a quarter, which points into the bore: up from the
        // ledge, towards the road from the wall, down from the ceiling. Bands listed in the
        // reverse order would face outwards.
        kit.face({{from, z}, {to, z}, {to, z + panel}, {from, z + panel}},
                 {from.y() - to.y(), to.x() - from.x(), 0}, paint);
        from = to;
    }
}

void rib(Kit& kit, float z) {
    kit.box({wall - 0.6F, 0.6F, z}, {wall, 9.4F, z + 1}, orange);
    // Bridges the slanted corner between the upright and the ceiling beam.
    kit.rod({wall, 8.6F, z + 0.5F}, {wall - 2.6F, ceiling - 0.1F, z + 0.5F}, 0.6F, 0.6F, 4, orange);
    kit.box({0, ceiling - 0.6F, z}, {wall - 2, ceiling, z + 1}, orange);
}

void fan(Kit& kit, float z) {
    kit.rod({3, 9.6F, z}, {3, 9.6F, z + 5}, 1.1F, 1.1F, 8, silver);
    kit.rod({3, 9.6F, z - 0.1F}, {3, 9.6F, z}, 0.85F, 0.85F, 8, ink);
}

void hill(Kit& kit) {
    constexpr int columns = 14;
    constexpr int rows = 5;
    QVector3D grid[rows + 1][columns + 1];
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const int fromMiddle = column - columns / 2;
            const auto x = float(fromMiddle) * 22;
            // The height falls off sideways: 84 over the road, about 13 at the outer columns 154
            // away.
            const float ridge = 8 + 76 * std::exp(-x * x / 9000);
            const bool overPortal = std::abs(x) < 23;
            // Zero in the front row, so that row stays exactly at `foot`, and nearly full height
            // at the back.
            const float rise = std::sin(float(row) * 0.36F) * kit.between(0.8F, 1.15F);
            // Over the road the front edge starts at 17, behind the portal's beam that reaches
            // from 11.5 to 19, and so leaves the opening free.
            const float foot = overPortal ? 17 : seaLevel;
            const bool rim = column == 0 || column == columns;
            // Rows are 17 apart and shift by at most 5, so they cannot cross. The front row does
            // not shift, which keeps it tight against the portal.
            grid[row][column] = {x, rim ? seaLevel : foot + ridge * rise,
                                 tunnelEntry + 1 + float(row) * 17 + (row ? kit.between(-5, 5) : 0)};
        }
    }
    const auto slope = [&kit](QVector3D a, QVector3D b, QVector3D c) {
        kit.face({a, b, c}, {0, 1, -0.3F}, kit.chance(0.25F) ? rock : kit.oneOf(leaves));
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The two triangles of a cell take their corners from the finished grid, so neighbours
            // meet without cracks despite the random heights.
            slope(grid[row][column], grid[row][column + 1], grid[row + 1][column]);
            slope(grid[row][column + 1], grid[row + 1][column + 1], grid[row + 1][column]);
            if (row > 0 && kit.has(Detail::Full) && kit.chance(0.4F))
                kit.rod(grid[row][column], grid[row][column] + QVector3D(0, 12, 0), 3.6F, 0, 5, green);
        }
    }
}

} // namespace

void tunnelBore(Kit& kit, Stretch stretch) {
    road(kit, stretch);
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        for (float z = stretch.from; z < stretch.to; z += panel) {
            // Counted from the chunk's start, not from the stretch, so a partial bore keeps the
            // same rhythm. Ribs come at 0, 20 and 40.
            const int step = int(z / panel);
            lining(kit, z, step % 2 == 0);
            if (step % 4 == 0)
                rib(kit, z);
            // Odd panels get these lamps, even ones the lit strip in the middle of the lining.
            if (step % 2 == 1) {
                kit.box({7.4F, ceiling - 0.35F, z}, {8.6F, ceiling, z + 4.5F}, {lampLight, Finish::Lamp});
                kit.halo({8, ceiling - 0.7F, z - 0.2F}, 2.8F, {0xb87830, Finish::Halo});
            }
            // Panel 8 begins at z = 40. The sign hangs from the wall side, and each side rolls its
            // own dice.
            if (step == 8 && kit.chance(0.5F))
                board(kit, {wall - 2, 6.6F, z}, 3.6F, SignSheet::board(SignSheet::Board::Exit), 3);
            if (step == 4 && kit.has(Detail::Full) && kit.chance(0.4F))
                fan(kit, z);
        }
    }
}

void tunnelPortal(Kit& kit) {
    // A little ahead of the bore, so that daylight falls on all of it.
    constexpr float z = tunnelEntry - 0.2F;
    hill(kit);
    // Starts at 11.5, just above the 11.4 up to which the shader sees the tunnel's inside. The
    // flanks below begin at 15.3 for the same limit of 15.2.
    kit.box({-23, ceiling + 0.5F, z - 1}, {23, 19, z + 2}, concrete);
    kit.box({-24, 19, z - 2}, {24, 20.2F, z + 2}, white);
    board(kit, {0, 15.7F, z - 1.6F}, 20, SignSheet::board(SignSheet::Board::Tunnel));
    for (const float side : bothSides) {
        const auto placed = kit.onSide(side);
        kit.taper({seaLevel, 15.3F, 48, z - 1, z + 2}, {19, 15.3F, 23, z - 1, z + 2}, concrete);
        // Each step adds one stripe up the side and one across the top. Six of 1.8 reach 10.8,
        // where the upper row begins, and six of 2.67 reach 16.02, the outer edge of the side.
        for (int i = 0; i < 6; ++i) {
            const auto step = float(i);
            const Paint stripe = i % 2 ? Paint(ink) : Paint(gold, Finish::NightLamp);
            kit.box({wall - 0.3F, step * 1.8F, z - 1.5F}, {wall + 1.4F, step * 1.8F + 1.8F, z}, stripe);
            kit.box({step * 2.67F, ceiling - 0.2F, z - 1.5F}, {step * 2.67F + 2.67F, ceiling + 1.2F, z},
                    stripe);
        }
    }
}

void tunnelPlug(Kit& kit) {
    // At 15 to each side it is a little wider than the walls at 14.6, so no light shows past its
    // edges.
    kit.face({{-15, 0, 0}, {15, 0, 0}, {15, ceiling, 0}, {-15, ceiling, 0}}, {0, 0, -1}, ink);
}

} // namespace Scenery
