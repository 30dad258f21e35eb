#pragma once

#include <QVector2D>

/// A box on the ground (x across, y along), and the way its centre went during one fixed step.
struct SweptBox {
    QVector2D size;
    QVector2D from;
    QVector2D to;
};

/// True when the boxes were apart as the step began and met during it, however briefly.
bool entersTrigger(const SweptBox& trigger, const SweptBox& other);
