#pragma once

#include "events/games/mini_game_page.h"

class CPoolPlayconfirmationUIPge : public MiniGamePage {
    Q_OBJECT
    QML_ELEMENT

public:
};
