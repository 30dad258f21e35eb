/*
 * Lays cards out in a row, with dots for those that want one, and hands them to the snapping
 * strip. Each frame it then tells every card whether its middle lies in the central band.
 */
#include "events/cards/card_carousel.h"

#include "engine/game_time.h"

#include <cmath>

void CarouselCard::showPlace(bool isInMiddleOfScrollView) {
    constexpr qreal sideScale = 0.8;
    constexpr qreal shrinkPerSecond = 2.5;
    if (!circle)
        return;
    circle->m_active->setVisible(isInMiddleOfScrollView);
    circle->m_deactive->setVisible(!isInMiddleOfScrollView);

    // A card that begins at the side is low at once instead of shrinking in view. Later it shrinks
    // gradually: a frame of 0.02 s takes it from 1 to 0.99.
    const bool firstFrame = !std::exchange(tostart, true);
    if (isInMiddleOfScrollView)
        setHeightScale(1);
    else if (firstFrame || heightScale() - sideScale < 0.001) // or a still page would be drawn for ever
        setHeightScale(sideScale);
    else
        setHeightScale(std::lerp(heightScale(), sideScale, shrinkPerSecond * Time::deltaTime()));
}

void CardCarousel::place(CarouselCard* card, Dot dot) {
    card->setX(spacingFactor * qreal(cards_.size()));
    if (dot == Dot::With)
        card->circle = instantiate<CCircleelement>(circle_element, circle_Parent);
    cards_.append(card);
}

void CardCarousel::open(int start) {
    ssObj->setItems({cards_.begin(), cards_.end()}, start);
    ssObj->setReady(!cards_.isEmpty());
}

void CardCarousel::clear() {
    destroyAll(cards_);
    destroyChildren(circle_Parent);
    // Hands the strip the list as it now stands and resets `ready` to match.
    open();
}

void CardCarousel::Update() {
    if (!ssObj->ready())
        return;
    for (CarouselCard* card : std::as_const(cards_)) {
        const qreal curX = ssObj->xInView(card);
        card->showPlace(centerMinXValue <= curX && curX <= centerMaxXValue);
    }
}

#include "moc_card_carousel.cpp"
