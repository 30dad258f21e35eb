#pragma once

#include "engine/scene_component.h"

#include <QPointer>

/// A view onto larger content. Its skin does the dragging, and keeps `offset` and `moving` up to date.
class ScrollWidget : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    BOUND_PROPERTY(qreal, offset, setOffset, 0)
    BOUND_PROPERTY(bool, moving, setMoving, false)
};

/// A horizontal strip that comes to rest with one of its items in the middle.
class CarouselWidget : public ScrollWidget {
    Q_OBJECT
    QML_ELEMENT
    /// The index of the item nearest to the middle.
    BOUND_PROPERTY(int, current, setCurrent, 0)
    /// The offsets that put the first and the last item in the middle.
    BOUND_PROPERTY(qreal, firstOffset, setFirstOffset, 0)
    BOUND_PROPERTY(qreal, lastOffset, setLastOffset, 0)
    BOUND_PROPERTY(bool, ready, setReady, false)

public:
    /// Takes the items, which the caller has placed from left to right, and shows item `start`.
    void setItems(const QList<QQuickItem*>& items, int start = 0);
    int count() const { return int(items_.size()); }

    /// Glides to an item.
    Q_INVOKABLE void goTo(int index) { target_ = index; }

    /// How far right of the view's middle the item's middle lies.
    qreal xInView(const QQuickItem* item) const;

protected:
    void Update() override;

private:
    qreal offsetOf(int index) const;
    void measure();

    QList<QPointer<QQuickItem>> items_;
    int target_ = -1;
};
