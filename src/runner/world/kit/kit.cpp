/*
 * Builds shapes out of flat polygons and gathers them in one vertex list, with an index list for
 * each layer. Solids reach polygon by way of facet, which works out their normal; walls, signs and
 * ground come through quad. In polygon the current frame is applied, unseen faces are dropped and
 * the winding is settled. Placements change that shared frame while they live and restore what
 * they found, so they must end in reverse order. finish copies the lists into a Mesh.
 */
#include "runner/world/kit/kit.h"

#include <QColor>
#include <QQuaternion>
#include <QVarLengthArray>

#include <cmath>
#include <numbers>

namespace {

using Point = Kit::Point;
constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
// Shadows lie just above the pavements, so that one shape serves road and pavement.
constexpr float shadowHeight = 0.34F;

// Adds up the cross products of a triangle fan; for a flat outline the length is twice the area. A
// collapsed outline gives zero.
Point areaNormal(std::span<const Point> corners) {
    Point sum;
    for (size_t i = 2; i < corners.size(); ++i)
        sum += Point::crossProduct(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

Point centreOf(std::span<const Point> corners) {
    return std::accumulate(corners.begin(), corners.end(), Point()) / float(corners.size());
}

std::vector<Point> ring(Point centre, Point first, Point second, int sides) {
    std::vector<Point> corners;
    for (int i = 0; i < sides; ++i) {
        // The half step turns a flat side, not a corner, towards `first`: four sides put the
        // corners at 45, 135, 225 and 315 degrees.
        const float angle = fullTurn * (float(i) + 0.5F) / float(sides);
        corners.push_back(centre + first * std::cos(angle) + second * std::sin(angle));
    }
    return corners;
}

std::vector<Point> cornersOf(Slab slab) {
    return {{slab.left, slab.y, slab.back},
            {slab.right, slab.y, slab.back},
            {slab.right, slab.y, slab.front},
            {slab.left, slab.y, slab.front}};
}

} // namespace

quint32 shade(quint32 rgb, float factor) {
    const auto channel = [factor](int value) {
        // Above 1, the excess is the share of the way to white: 100 at a factor of 1.5 becomes
        // 177. Factors must stay within 0 to 2 to keep the channel in a byte.
        return int(factor <= 1 ? float(value) * factor : std::lerp(float(value), 255.0F, factor - 1));
    };
    return qRgb(channel(qRed(rgb)), channel(qGreen(rgb)), channel(qBlue(rgb)));
}

Kit::Placement Kit::at(Point origin, Point eulerAngles, float scale) {
    // The last operation added acts first on a point, so a shape is scaled, then turned, then
    // moved to its origin.
    QMatrix4x4 by;
    by.translate(origin);
    by.rotate(QQuaternion::fromEulerAngles(eulerAngles));
    by.scale(scale);
    return {*this, by};
}

Kit::Placement Kit::onSide(float side) {
    QMatrix4x4 by;
    by.scale(side, 1, 1);
    return {*this, by};
}

void Kit::polygon(Layer layer, std::span<const Point> corners, std::span<const QVector2D> uvs, Point normal,
                  Paint paint) {
    // The indices have 16 bits, so all shapes of one kit must share this many vertices.
    Q_ASSERT(vertices_.size() + corners.size() <= 0xffff);
    const Point facing = frame_.mapVector(normal).normalized();
    // Drops faces within about 32 degrees of pointing straight down the road, and undersides that
    // start less than 1 above the ground. Glow shapes are exempt because their normal need not be
    // a facing: wire passes its direction there.
    const bool onGround = facing.y() < -0.99F && frame_.map(corners[0]).y() < 1;
    if (layer != Layer::Glow && (facing.z() > 0.85F || onGround))
        return;
    // Maps -1 to 1 onto 0 to 254. Three such bytes make 24 bits, which a float holds exactly:
    // straight up is 127, 254, 127, or 8388223.
    const auto byte = [](float component) { return qRound(127 + 127 * component); };
    const auto packedNormal = float(byte(facing.x()) << 16 | byte(facing.y()) << 8 | byte(facing.z()));
    const size_t first = vertices_.size();
    QVarLengthArray<Point, 16> placed;
    for (size_t i = 0; i < corners.size(); ++i) {
        placed.append(frame_.map(corners[i]));
        vertices_.push_back({placed.last(), float(paint.rgb & 0xffffff), packedNormal, float(paint.finish),
                             uvs.empty() ? QVector2D() : uvs[i]});
    }
    // Measured on the placed corners, so a mirrored frame, which flips the winding, needs no
    // special case. Each triangle ends up wound against its normal, whatever order the caller
    // used.
    const bool reversed = Point::dotProduct(areaNormal({placed.data(), corners.size()}), facing) > 0;
    for (size_t i = 2; i < corners.size(); ++i) {
        for (const size_t corner : {size_t(0), reversed ? i : i - 1, reversed ? i - 1 : i})
            indices_[size_t(layer)].push_back(quint16(first + corner));
    }
}

void Kit::facet(std::span<const Point> corners, Point outward, Paint paint) {
    const Point normal = areaNormal(corners);
    // The closed tip of a cone has no area and therefore no direction to normalise.
    if (normal.lengthSquared() < 1e-12F)
        return;
    // Relies on the order of Finish: a value inserted there must land on the proper side of
    // SkyDome and Halo.
    const Layer layer = paint.finish >= Finish::Halo      ? Layer::Glow
                        : paint.finish >= Finish::SkyDome ? Layer::Sky
                                                          : Layer::Solid;
    const Point unit = normal / normal.length();
    polygon(layer, corners, {}, Point::dotProduct(unit, outward) < 0 ? -unit : unit, paint);
}

void Kit::face(std::initializer_list<Point> corners, Point outward, Paint paint) {
    facet(corners, outward, paint);
}

void Kit::loft(const std::vector<std::vector<Point>>& outlines, Paint paint) {
    for (size_t i = 1; i < outlines.size(); ++i) {
        const std::vector<Point>& from = outlines[i - 1];
        const std::vector<Point>& to = outlines[i];
        // For convex outlines this point lies within the segment, so the way from it to a side's
        // centre tells facet which side is out.
        const Point inside = (centreOf(from) + centreOf(to)) / 2;
        for (size_t corner = 0; corner < from.size(); ++corner) {
            const size_t next = (corner + 1) % from.size();
            const Point side[] = {from[corner], from[next], to[next], to[corner]};
            facet(side, centreOf(side) - inside, paint);
        }
        // Inner outlines get no cap. With just two outlines, both tests hold in the same pass.
        if (i == 1)
            facet(from, centreOf(from) - inside, paint);
        if (i + 1 == outlines.size())
            facet(to, centreOf(to) - inside, paint);
    }
}

void Kit::taper(Slab bottom, Slab top, Paint paint) {
    loft({cornersOf(bottom), cornersOf(top)}, paint);
}

void Kit::box(Point low, Point high, Paint paint) {
    taper({low.y(), low.x(), high.x(), low.z(), high.z()}, {high.y(), low.x(), high.x(), low.z(), high.z()},
          paint);
}

void Kit::rod(Point from, Point to, float fromRadius, float toRadius, int sides, Paint paint) {
    const Point axis = (to - from).normalized();
    // The helper must not run along the axis, or the cross product vanishes; rods close to the z
    // direction use y instead.
    const Point first = Point::normal(axis, std::abs(axis.z()) < 0.9F ? Point(0, 0, 1) : Point(0, 1, 0));
    const Point second = Point::crossProduct(axis, first);
    loft({ring(from, first * fromRadius, second * fromRadius, sides),
          ring(to, first * toRadius, second * toRadius, sides)},
         paint);
}

void Kit::extrude(std::initializer_list<QVector2D> profile, float left, float right, Paint paint) {
    std::vector<std::vector<Point>> ends(2);
    for (const QVector2D corner : profile) {
        ends[0].emplace_back(left, corner.y(), corner.x());
        ends[1].emplace_back(right, corner.y(), corner.x());
    }
    loft(ends, paint);
}

void Kit::ball(Point centre, Point radii, Paint paint, float roughness, int sides) {
    const int bands = sides / 2 + 1;
    std::vector<std::vector<Point>> outlines;
    for (int band = 0; band < bands; ++band) {
        // Rings lie in the middle of their bands, so none shrinks to a point: six sides give four
        // bands, at -67.5, -22.5, 22.5 and 67.5 degrees. loft closes the flat top and bottom.
        const float latitude = fullTurn / 2 * ((float(band) + 0.5F) / float(bands) - 0.5F);
        outlines.push_back(
            ring({0, std::sin(latitude), 0}, {std::cos(latitude), 0, 0}, {0, 0, std::cos(latitude)}, sides));
        // Rolls the dice for each corner even without roughness, so a change of sides shifts every
        // later roll in the recipe.
        for (Point& corner : outlines.back())
            corner = centre + corner * radii * (1 + between(-roughness, roughness));
    }
    loft(outlines, paint);
}

void Kit::quad(Layer layer, Point corner, Point across, Point up, Point outward, QRectF uv, Paint paint) {
    const Point corners[] = {corner, corner + across, corner + across + up, corner + up};
    const QVector2D uvs[] = {QVector2D(uv.bottomLeft()), QVector2D(uv.bottomRight()),
                             QVector2D(uv.topRight()), QVector2D(uv.topLeft())};
    polygon(layer, corners, uvs, outward, paint);
}

void Kit::facade(Point corner, Point across, Point up, Point outward, QVector2D baysAndFloors, Paint paint) {
    // Which windows are lit follows from their place in the pattern.
    const QPointF place{double(below(60)), double(below(60))};
    quad(Layer::Solid, corner, across, up, outward, {place, QSizeF(baysAndFloors.x(), baysAndFloors.y())},
         paint);
}

void Kit::sign(Point corner, Point across, Point up, Point outward, QRectF picture, Finish finish) {
    // Text runs the right way when across and up turn against `outward`; a mirrored frame reverses
    // that. Swapping the corners gives the picture a negative width, which flips it.
    const bool backwards = (Point::dotProduct(Point::crossProduct(across, up), outward) > 0) != mirrored();
    if (backwards)
        picture = {picture.topRight(), picture.bottomLeft()};
    quad(Layer::Sign, corner, across, up, outward, picture, {0xffffff, finish});
}

void Kit::ground(Slab area, Finish finish) {
    // Rounds up, so cells are at most 120 wide and 10 long, or 30 at sea: a road 20 wide and 95
    // long becomes one column of ten rows, each 9.5 long.
    const int columns = int(std::ceil((area.right - area.left) / 120));
    const int rows = int(std::ceil((area.front - area.back) / (finish == Finish::Sea ? 30 : 10)));
    const float width = (area.right - area.left) / float(columns);
    const float length = (area.front - area.back) / float(rows);
    const Layer layer = finish == Finish::Sea        ? Layer::Water
                        : finish == Finish::Footpath ? Layer::Solid
                                                     : Layer::Road;
    for (int cell = 0; cell < columns * rows; ++cell) {
        const int row = cell / columns;
        const int column = cell % columns;
        const Point corner(area.left + width * float(column), area.y, area.back + length * float(row));
        // The negative height undoes quad's upside-down v, so each corner's uv is its own x and z
        // and the pattern runs on across cells.
        quad(layer, corner, {width, 0, 0}, {0, 0, length}, {0, 1, 0},
             {corner.x(), corner.z() + length, width, -length}, {0xffffff, finish});
    }
}

void Kit::oval(Point centre, Point across, Point up, Paint paint) {
    quad(Layer::Glow, centre - across - up, across * 2, up * 2, {0, 1, 0}, {-1, -1, 2, 2}, paint);
}

void Kit::halo(Point centre, float radius, Paint paint) {
    if (has(Detail::Full))
        oval(centre, {radius, 0, 0}, {0, radius, 0}, paint);
}

void Kit::sunShadow(std::initializer_list<Point> caster) {
    if (!has(Detail::Full))
        return;
    std::vector<Point> corners;
    for (const Point corner : caster) {
        const Point placed = frame_.map(corner);
        // Slides the corner down the sun's slant: one that is 10 high lands 5.2 to the right and
        // 1.2 further along the road.
        corners.emplace_back(placed.x() + 0.52F * placed.y(), shadowHeight, placed.z() + 0.12F * placed.y());
    }
    // The corners are placed already. This cancels the frame, so that polygon does not place them
    // twice.
    const Placement unplaced(*this, frame_.inverted());
    polygon(Layer::Glow, corners, {}, {0, 1, 0}, {0, Finish::SunShadow});
}

void Kit::wire(Point from, Point to, float thickness, quint32 rgb) {
    // The shader gives it its width, across the direction that the normal holds.
    const Point corners[] = {from, from, to, to};
    const QVector2D uvs[] = {{-1, thickness}, {1, thickness}, {1, thickness}, {-1, thickness}};
    polygon(Layer::Glow, corners, uvs, to - from, {rgb, Finish::Wire});
}

Mesh Kit::finish() const {
    const auto bytesOf = [](const auto& list) {
        return QByteArray(reinterpret_cast<const char*>(list.data()),
                          qsizetype(std::span(list).size_bytes()));
    };
    Mesh mesh{bytesOf(vertices_), {}};
    for (size_t layer = 0; layer < indices_.size(); ++layer) {
        // Layers follow one another in enum order, so a layer's first index is the sum of the
        // counts before it.
        mesh.indices += bytesOf(indices_[layer]);
        mesh.indexCounts[layer] = int(indices_[layer].size());
    }
    return mesh;
}
