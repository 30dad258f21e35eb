#pragma once

#include "events/games/game_cards_page.h"

/// The choice of game behind the hub's game row. Its launch waits a second behind the loading page.
class CGameSelectionUIPage : public GameCardsPage {
    Q_OBJECT
    QML_ELEMENT

public:
    CGameSelectionUIPage() : GameCardsPage(CAnalyticManager::GAME_SELECTION_PAGE) {}

    void EntryAnimationOver() override;
    /// Loads the chosen game at once, without the launch's wait and clip.
    void fordirectexit() { handOver(); }

protected:
    void TransitionLogic() override;
    float launchDelay() const override { return 1; }
    void onLaunchDue() override;
};
