#pragma once

#include "engine/widgets/graphics.h"
#include "events/tickers/ticker_panel.h"

#include <QQmlComponent>

/// One copy of a ticker's text, as wide as the text and the gap after it.
class Ctickerelement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextWidget, tickert)
};

/// Lays copies of a ticker text side by side and hands them to the drifting panel.
class UI_TickerScrollInfinityScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, tickerobj)
    SCENE_REF(tickerautoscroll, ssObj)
    SCENE_REF(QQuickItem, parentTransformOfElements)
    SCENE_VALUE(int, maxChildren, 3)

public:
    void makeelements_fortickertext();
    /// Always the ticker of celebrity 1; without one the template's text stays.
    void makeelements_forcelbtickertext();
    void clear();

    QList<QQuickItem*> ListofElements;

private:
    void makeElements(const std::optional<QString>& text);

    qreal curXPos = 0;
};
