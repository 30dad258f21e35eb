/*
 * Paints a town computed from a seed, with no stored data. paint fills the item with the street
 * colour, then moves, turns and scales the painter so that one unit is one block, and hands it to
 * Town. Town lays down the blocks first and then the river, the avenues and the highway, all
 * shaped by sine curves that share one phase. A change of seed, centre, zoom or light asks for a
 * repaint.
 */
#include "events/checkin/map/street_map.h"

#include <QPainter>
#include <QRandomGenerator>

#include <cmath>

namespace {

struct Palette {
    QColor street;
    QColor block;
    QColor denseBlock;
    QColor park;
    QColor water;
    QColor avenue;
    QColor highway;
    QColor edge;
};

const Palette night{"#3a2156", "#241038", "#2b1442", "#17403f", "#142f5c", "#5a3a80", "#8f62b8", "#1b0a2b"};
const Palette paper{"#ffffff", "#ece6dc", "#e2dacd", "#c3e3b4", "#a5d3ec", "#fff6cf", "#ffc978", "#d3c9b8"};

/// Draws in town units: one to a block, with the origin at the map's centre.
class Town {
public:
    // The phase lies between 0 and 6.27, just under a full turn, and shifts the curves from seed
    // to seed: seed 1000 leaves 372 after the modulo and gives 3.72.
    Town(QPainter& painter, const Palette& palette, quint32 seed, int extent)
        : painter_(painter), palette_(palette), seed_(seed), extent_(extent), phase_(seed % 628 / 100.0) {}

    void draw() {
        for (int row = -extent_; row < extent_; ++row) {
            for (int column = -extent_; column < extent_; ++column)
                drawBlock(column, row);
        }
        // Later strokes cover earlier ones: the river runs over the blocks, the avenues cross the
        // river like bridges, and the highway lies on top.
        stroke(palette_.water, 1.05, [this](qreal t) { return river(t); });
        // The integer division rounds towards zero on both sides, so the lines are symmetrical and
        // one always runs through the origin. An extent of 10 gives lines -2 to 2, that is avenues
        // at -8, -4, 0, 4 and 8.
        for (int line = -extent_ / avenueSpacing; line <= extent_ / avenueSpacing; ++line) {
            const qreal at = line * avenueSpacing;
            road(palette_.avenue, 0.15, [=, this](qreal t) { return bent(at, t); });
            road(palette_.avenue, 0.15, [=, this](qreal t) { return bent(t, at); });
        }
        road(palette_.highway, 0.2,
             [this](qreal t) { return QPointF(0.45 * t - 2.6 + std::sin(t / 3 + phase_), t); });
    }

private:
    static constexpr int avenueSpacing = 4;

    /// The street grid, gently pulled out of true.
    QPointF bent(qreal x, qreal y) const {
        // The shift depends only on the position, so corners that start close together stay close,
        // and the avenues bend along with the blocks. It is at most 0.75 across and 0.65 down.
        return {x + 0.5 * std::sin(y / 2.7 + phase_) + 0.25 * std::sin(x / 1.3),
                y + 0.45 * std::sin(x / 3.1 + 2 * phase_) + 0.2 * std::sin(y / 1.1)};
    }

    QPointF river(qreal t) const { return {t, 3.6 + 0.25 * t + 1.1 * std::sin(t / 2.2 + phase_)}; }

    void drawBlock(int column, int row) {
        // Seeding each block from its own column and row makes it independent of the drawing order
        // and of the extent, so it looks the same when a zoom or resize draws more or fewer
        // blocks. The random calls below form one sequence, and reordering them would change every
        // town.
        const quint32 seeds[] = {seed_, quint32(column), quint32(row)};
        QRandomGenerator chance(seeds);
        const bool park = chance.bounded(11) == 0;
        const int across = park ? 1 : chance.bounded(1, 4);
        const int down = park ? 1 : chance.bounded(1, 3);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(park ? palette_.park : chance.bounded(3) ? palette_.block : palette_.denseBlock);

        constexpr qreal street = 0.025;
        constexpr qreal lane = 0.016;
        // The street margin comes off first, then the lane off each plot: with three plots across,
        // each gets 0.95 / 3, about 0.317, and is drawn about 0.285 wide.
        const qreal width = (1 - 2 * street) / across;
        const qreal height = (1 - 2 * street) / down;
        // Plots are numbered row by row: with three across, plot 4 is in column 1 of row 1.
        for (int plot = 0; plot < across * down; ++plot) {
            const QRectF area = QRectF(column + street + plot % across * width,
                                       row + street + int(plot / across) * height, width, height)
                                    .adjusted(lane, lane, -lane, -lane);
            const QPointF corners[] = {bent(area.left(), area.top()), bent(area.right(), area.top()),
                                       bent(area.right(), area.bottom()), bent(area.left(), area.bottom())};
            painter_.drawConvexPolygon(corners, 4);
        }
    }

    template <class Curve>
    void stroke(const QColor& colour, qreal width, Curve curve) {
        QPolygonF points;
        // Four samples to a unit keep the curves smooth; an extent of 10 gives 81 points, from -10
        // to 10.
        for (int quarter = -4 * extent_; quarter <= 4 * extent_; ++quarter)
            points.append(curve(quarter / 4.0));
        painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter_.drawPolyline(points);
    }

    template <class Curve>
    void road(const QColor& colour, qreal width, Curve curve) {
        // The wider edge goes down first, leaving a rim of 0.025 on either side of the road.
        stroke(palette_.edge, width + 0.05, curve);
        stroke(colour, width, curve);
    }

    QPainter& painter_;
    const Palette& palette_;
    quint32 seed_;
    int extent_;
    qreal phase_;
};

} // namespace

StreetMap::StreetMap() {
    for (auto changed : {&StreetMap::seedChanged, &StreetMap::centreChanged, &StreetMap::zoomChanged,
                         &StreetMap::lightChanged})
        connect(this, changed, this, [this] { update(); });
}

void StreetMap::paint(QPainter* painter) {
    const Palette& palette = light() ? paper : night;
    // Zoom 12 makes a block 120 pixels wide. Steps below 7 are drawn as 7, so a block never gets
    // smaller than 70 pixels, which limits how many have to be painted.
    const qreal blockSize = 10.0 * std::max(zoom(), 7);
    // This is the distance from the centre to the farthest corner of the item, so a square of that
    // reach covers the item despite the rotation. The 2 added below makes up for the truncation
    // and for the bending at the rim: 500 pixels at 120 a block give 4 + 2 = 6.
    const qreal farthest = std::hypot(std::max(centre().x(), width() - centre().x()),
                                      std::max(centre().y(), height() - centre().y()));

    painter->fillRect(boundingRect(), palette.street);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(centre());
    painter->rotate(-14);
    painter->scale(blockSize, blockSize);
    Town(*painter, palette, quint32(qHash(seed())), int(farthest / blockSize) + 2).draw();
}

#include "moc_street_map.cpp"
