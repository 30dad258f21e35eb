#pragma once

#include "core/shell/ui_page.h"

/// Says that the game services did not take a score, and leads to the event hub.
class CScorenotpostedUIPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Onok_click() { PlayExitAnimation(); }

    void ExitAnimationOver() override;
    bool holdsBackKey() const override { return Active; }

protected:
    void OnGameUpdate(float dt) override;

private:
    void ForDeviceback();
};
