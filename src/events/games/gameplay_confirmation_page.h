#pragma once

#include "events/games/mini_game_page.h"

class CGameplayConfirmationPage : public MiniGamePage {
    Q_OBJECT
    QML_ELEMENT

public:
    void refreshIcons() {}
};
