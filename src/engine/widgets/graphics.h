#pragma once

#include "engine/scene_ref.h"

#include <QColor>
#include <QQuickItem>

// A widget holds the state that rules read and write; its skin in QML draws it.

/// Something drawn in one colour.
class GraphicWidget : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    BOUND_PROPERTY(QColor, color, setColor, Qt::white)
};

/// Plain text, never read as markup.
class TextWidget : public GraphicWidget {
    Q_OBJECT
    QML_ELEMENT
    BOUND_PROPERTY(QString, text, setText, "")

public:
    qreal preferredWidth() const { return implicitWidth(); }
};

/// A coloured shape, of which `fillAmount` (0 to 1) is drawn.
class ImageWidget : public GraphicWidget {
    Q_OBJECT
    QML_ELEMENT
    BOUND_PROPERTY(float, fillAmount, setFillAmount, 1)
};
