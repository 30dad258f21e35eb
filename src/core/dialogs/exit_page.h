#pragma once

#include "core/shell/ui_page.h"

/// Asks whether to quit. The screen states toggle it with the back key.
class CExitUIPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnYesClick();
    Q_INVOKABLE void OnNoClick();

    void ExitAnimationOver() override;

protected:
    /// In real time, like the no-internet dialog that may raise it while the game stands still.
    void OnGameUpdate(float dt) override;
};
