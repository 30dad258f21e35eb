#pragma once

#include "core/shell/ui_page.h"

class MiniGamePage : public UIPage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Whether the game launched last was the pool game.
    static bool poolChosen() { return false; }

    Q_INVOKABLE virtual void hide() {}

    bool isPoolScene = false;
    int taskID = 0;
};
