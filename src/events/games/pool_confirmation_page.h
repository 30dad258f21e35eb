#pragma once

#include "events/games/mini_game_page.h"

/// Starts either game from a button, for the first two of the celebrity's live game tasks.
class CPoolPlayconfirmationUIPge : public MiniGamePage {
    Q_OBJECT
    QML_ELEMENT

public:
    CPoolPlayconfirmationUIPge() : MiniGamePage(CAnalyticManager::POOLPLAY_CONFIRMATION_PAGE) {}

    Q_INVOKABLE void PoolPlayClick();
    Q_INVOKABLE void GamePlayClick();
};
