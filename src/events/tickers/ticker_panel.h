#pragma once

#include "engine/scene_component.h"

#include <QPointer>

/// Drifts a panel of text copies to the left, and moves each copy that has left to the other end.
class tickerautoscroll : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(TickerAutoScroll)
    SCENE_REF(QQuickItem, panel)
    SCENE_REF(QQuickItem, centre)
    /// In canvas units for each frame.
    SCENE_VALUE(float, speed, 2)

public:
    /// With fewer than three copies the panel stands still.
    void makeChildren(const QList<QQuickItem*>& rects);

    bool hasInited = false;

protected:
    void Update() override;

private:
    QList<QPointer<QQuickItem>> copies_;
    int distanceBetweenChildren = 0;
};
