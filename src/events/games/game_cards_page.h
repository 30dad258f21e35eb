#pragma once

#include "engine/widgets/picture.h"
#include "events/cards/card_carousel.h"
#include "events/games/mini_game_page.h"

/// A page that offers the games as a carousel of cards.
class GameCardsPage : public MiniGamePage {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(CardCarousel, carousel)
    /// The card templates, in the order of CGameFSM::ListofdummyTaskID.
    SCENE_LIST(QQmlComponent, m_listofdummygames)

public:
    using MiniGamePage::MiniGamePage;

    void onPlayclick(int id);
    Q_INVOKABLE void BikePlayClick();
    Q_INVOKABLE void PoolPlayClick();
    void refreshIcons();

    void Init() override;
    void DeInit() override;

protected:
    /// The card that is in the middle at first.
    virtual int firstCard() const { return 0; }
};

/// The card of one game.
class CGameElement : public CarouselCard {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, GameIcon)

public:
    Q_INVOKABLE void OnPlayClick() const { m_Parent->onPlayclick(id); }

    GameCardsPage* m_Parent = nullptr;
};
