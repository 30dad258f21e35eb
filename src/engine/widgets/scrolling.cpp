/*
 * Keeps a strip of items centred. Each frame it finds the item nearest to the middle and, unless
 * the view is moving, glides towards it or towards the item last asked for.
 */
#include "engine/widgets/scrolling.h"

#include "engine/game_time.h"

#include <cmath>

void CarouselWidget::setItems(const QList<QQuickItem*>& items, int start) {
    items_ = {items.begin(), items.end()};
    target_ = -1;
    // Drops destroyed items before `start` is clamped; the second call finds `current` again at
    // the new offset.
    measure();
    if (!items_.isEmpty())
        setOffset(offsetOf(std::clamp(start, 0, count() - 1)));
    measure();
}

qreal CarouselWidget::xInView(const QQuickItem* item) const {
    return mapFromItem(item, item->boundingRect().center()).x() - width() / 2;
}

qreal CarouselWidget::offsetOf(int index) const {
    return items_[index]->x() + items_[index]->width() / 2 - width() / 2;
}

void CarouselWidget::measure() {
    items_.removeAll(nullptr);
    int nearest = 0;
    for (int i = 1; i < count(); ++i) {
        if (std::abs(offsetOf(i) - offset()) < std::abs(offsetOf(nearest) - offset()))
            nearest = i;
    }
    setCurrent(nearest);
    setFirstOffset(items_.isEmpty() ? 0 : offsetOf(0));
    setLastOffset(items_.isEmpty() ? 0 : offsetOf(count() - 1));
}

void CarouselWidget::Update() {
    measure();
    // Dragging, arriving or losing the item ends the request.
    if (moving() || target_ >= count() || target_ == current())
        target_ = -1;
    if (moving() || items_.isEmpty())
        return;
    constexpr qreal glidePerSecond = 12;
    const qreal goal = offsetOf(target_ < 0 ? current() : target_);
    // A frame of 0.02 s covers 0.24 of the way; one of 0.1 s would give 1.2 and overshoot, hence
    // the cap.
    const qreal share = std::min(1.0, glidePerSecond * Time::unscaledDeltaTime());
    setOffset(std::abs(goal - offset()) < 0.5 ? goal : std::lerp(offset(), goal, share));
}

#include "moc_scrolling.cpp"
