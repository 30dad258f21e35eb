/*
 * Moves the panel left by a fixed step each update and shifts a copy by the whole strip's length
 * once its centre is too far from the view's. Fewer than three copies, or one destroyed since,
 * stop the motion.
 */
#include "events/tickers/ticker_panel.h"

#include "engine/game_time.h"

#include <QQuickWindow>

#include <cmath>

void tickerautoscroll::makeChildren(const QList<QQuickItem*>& rects) {
    copies_.clear();
    panel->setX(0);
    if (rects.size() < 3)
        return;
    copies_ = {rects.begin(), rects.end()};
    distanceBetweenChildren = int(std::abs(rects[1]->x() - rects[0]->x()));
    panel->setX(-rects[2]->x() * std::min(1.0F, Time::deltaTime() * 10));
}

void tickerautoscroll::Update() {
    if (!hasInited || copies_.isEmpty() || copies_.contains(nullptr))
        return;
    panel->setX(panel->x() - speed);

    const qreal length = qreal(distanceBetweenChildren) * qreal(copies_.size());
    const qreal screenWidth = mapRectFromScene(QRectF({}, window()->size())).width();
    // A strip longer than the two limits together would throw a copy back and forth for ever.
    const qreal edgeOffseter = std::max(screenWidth + 80, length / 2);
    for (const auto& copy : std::as_const(copies_)) {
        const qreal distance = -centre->mapFromItem(copy, {copy->width() / 2, 0}).x();
        // Three copies 300 apart make a length of 900: with a limit of 480, one centred at -490
        // jumps to 410.
        if (std::abs(distance) > edgeOffseter)
            copy->setX(copy->x() + std::copysign(length, distance));
    }
}

#include "moc_ticker_panel.cpp"
