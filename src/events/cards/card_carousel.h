#pragma once

#include "engine/scene_object.h"
#include "engine/widgets/scrolling.h"

/// The dot below the carousel that stands for one card.
class CCircleelement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, m_active)
    SCENE_REF(QQuickItem, m_deactive)
};

/// A card of a CardCarousel: at full height in the middle, lower at the sides.
class CarouselCard : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    BOUND_PROPERTY(qreal, heightScale, setHeightScale, 1)

public:
    /// The task that the card stands for.
    int id = 0;
    /// A card without a dot keeps its look.
    QPointer<CCircleelement> circle;

    void showPlace(bool isInMiddleOfScrollView);

private:
    bool tostart = false;
};

/// A snapping row of cards with their dots, for the QR list and the game pages.
class CardCarousel : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(CarouselWidget, ssObj)
    SCENE_REF(QQuickItem, parentTransformOfElements)
    SCENE_REF(QQmlComponent, circle_element)
    SCENE_REF(QQuickItem, circle_Parent)
    SCENE_VALUE(float, spacingFactor, 0)
    SCENE_VALUE(float, centerMinXValue, -465)
    SCENE_VALUE(float, centerMaxXValue, 436)

public:
    enum class Dot { With, Without };

    template <class Card>
    Card* add(QQmlComponent* blueprint, Dot dot = Dot::With) {
        auto* card = instantiate<Card>(blueprint, parentTransformOfElements);
        place(card, dot);
        return card;
    }
    /// Hands the cards to the snapping panel, with card `start` in the middle.
    void open(int start = 0);
    void clear();

    template <class Card>
    QList<Card*> cards() const {
        return findInScene<Card>(parentTransformOfElements);
    }

protected:
    void Update() override;

private:
    void place(CarouselCard* card, Dot dot);

    QList<CarouselCard*> cards_;
};
