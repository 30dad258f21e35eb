#pragma once

#include "engine/scene_ref.h"

#include <QQuickPaintedItem>

/// An invented town, the same for the same seed: the ground of a map that needs no tiles.
class StreetMap : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    BOUND_PROPERTY(QString, seed, setSeed, "")
    /// The point that stays in place when the zoom changes.
    BOUND_PROPERTY(QPointF, centre, setCentre, QPointF())
    BOUND_PROPERTY(int, zoom, setZoom, 12)
    /// Printed on paper, or else seen by night.
    BOUND_PROPERTY(bool, light, setLight, false)

public:
    StreetMap();

    void paint(QPainter* painter) override;
};
