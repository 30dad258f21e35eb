#pragma once

#include "engine/widgets/controls.h"
#include "events/games/game_cards_page.h"

/// Confirms the game task that a tile, a banner or the location flow has selected.
class CGameplayConfirmationPage : public GameCardsPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ButtonWidget, m_playbutt)

public:
    CGameplayConfirmationPage() : GameCardsPage(CAnalyticManager::GAMEPLAY_CONFIRMATION_PAGE) {}

    void Init() override;

protected:
    int firstCard() const override;
    void TransitionLogic() override;
};
