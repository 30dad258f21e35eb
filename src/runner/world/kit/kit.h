#pragma once

#include "runner/world/kit/mesh.h"

#include <QMatrix4x4>
#include <QRectF>

#include <random>
#include <span>
#include <vector>

/// How much of the scenery a device gets.
enum class Detail { Sparse, Full, Lavish };

/// A level rectangle: one end of a taper.
struct Slab {
    float y, left, right, back, front;
};

/// Flat-shaded shapes that merge into one mesh. x is to the right, y up and z along the road. The eye
/// always looks along the road, so what faces away from it is left out.
class Kit {
public:
    using Point = QVector3D;

    /// The variant seeds the dice; a recipe may also read it to tell which of its models is wanted.
    explicit Kit(int variant = 0, Detail detail = Detail::Full)
        : variant_(variant), dice_(unsigned(variant)), detail_(detail) {}
    int variant() const { return variant_; }

    /// While it lives, shapes are moved, turned or mirrored.
    class [[nodiscard]] Placement {
    public:
        Placement(Kit& kit, const QMatrix4x4& by) : kit_(kit), before_(kit.frame_) { kit.frame_ *= by; }
        ~Placement() { kit_.frame_ = before_; }
        Q_DISABLE_COPY_MOVE(Placement)

    private:
        Kit& kit_;
        QMatrix4x4 before_;
    };
    Placement at(Point origin, Point eulerAngles = {}, float scale = 1);
    /// What is built for the right-hand side lands on the left when `side` is -1.
    Placement onSide(float side);
    bool mirrored() const { return frame_.determinant() < 0; }

    // Solids
    void face(std::initializer_list<Point> corners, Point outward, Paint paint);
    void box(Point low, Point high, Paint paint);
    void taper(Slab bottom, Slab top, Paint paint);
    /// A cylinder, a cone or a beam.
    void rod(Point from, Point to, float fromRadius, float toRadius, int sides, Paint paint);
    /// Joins convex outlines of equally many corners, and closes both ends.
    void loft(const std::vector<std::vector<Point>>& outlines, Paint paint);
    /// A convex side view, of (z, y) corners, drawn out from `left` to `right`.
    void extrude(std::initializer_list<QVector2D> profile, float left, float right, Paint paint);
    /// A faceted ball; `roughness` dents it.
    void ball(Point centre, Point radii, Paint paint, float roughness = 0, int sides = 6);

    // Flat things, each spanned from its lower left corner
    /// A wall with `bays` by `floors` windows; the paint's finish gives their style.
    void facade(Point corner, Point across, Point up, Point outward, QVector2D baysAndFloors, Paint paint);
    /// A part of the sign sheet, readable from the `outward` side.
    void sign(Point corner, Point across, Point up, Point outward, QRectF picture, Finish finish);
    /// Road or sea, cut into cells so that the haze follows the distance.
    void ground(Slab area, Finish finish);

    // Light and shade
    /// A soft oval around `centre`.
    void oval(Point centre, Point across, Point up, Paint paint);
    void halo(Point centre, float radius, Paint paint);
    /// The shadow that the sun throws from this outline.
    void sunShadow(std::initializer_list<Point> caster);
    /// A line that stays smooth however far away it is.
    void wire(Point from, Point to, float thickness, quint32 rgb);

    /// The plainest shape: a convex polygon that is seen from the side of its normal.
    void polygon(Layer layer, std::span<const Point> corners, std::span<const QVector2D> uvs, Point normal,
                 Paint paint);

    // The kit has dice of its own: scenery must not change the course of a run.
    float between(float low, float high) { return low + (high - low) * float(dice_() % 4096) / 4096; }
    bool chance(float odds) { return between(0, 1) < odds; }
    int below(size_t count) { return int(dice_() % count); }
    template <class T, size_t Count>
    T oneOf(const T (&choices)[Count]) {
        return choices[below(Count)];
    }

    bool has(Detail detail) const { return detail_ >= detail; }
    Mesh finish() const;

private:
    void facet(std::span<const Point> corners, Point outward, Paint paint);
    void quad(Layer layer, Point corner, Point across, Point up, Point outward, QRectF uv, Paint paint);

    int variant_;
    std::mt19937 dice_;
    Detail detail_;
    QMatrix4x4 frame_;
    std::vector<Vertex> vertices_;
    std::array<std::vector<quint16>, layerCount> indices_;
};

inline constexpr float bothSides[] = {-1, 1};

/// The colour, darker below 1 and lighter above.
quint32 shade(quint32 rgb, float factor);
