#pragma once

#include "core/shell/ui_page.h"

/// Shown by the lobby's Play while time stands still; a touch starts the countdown.
class CTutorialUIPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnTouchtostart();

protected:
    void OnGameUpdate(float dt) override;
};
