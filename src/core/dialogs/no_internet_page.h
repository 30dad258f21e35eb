#pragma once

#include "core/shell/ui_page.h"
#include "engine/widgets/controls.h"

/// A request failed: try again or quit. It keeps real time, because a post can fail while the game stands
/// still.
class CNoInternetPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ButtonWidget, m_tryagain_button)
    SCENE_REF(ImageWidget, m_maskimage)
    /// Trying again now closes the app.
    BOUND_PROPERTY(bool, atAttemptLimit, setAtAttemptLimit, false)

public:
    enum Board { DailyBoard, WinnerBoard };

    /// Try again.
    Q_INVOKABLE void OnBackClick();
    /// Quit.
    Q_INVOKABLE static void OnoKClick();

    void Init() override;
    void ExitAnimationOver() override;
    /// Except in the sign-up, whose own back rule is the only one there.
    bool holdsBackKey() const override;

    /// What the retry fetches in the lobby.
    Board lbtype = DailyBoard;

protected:
    void OnGameUpdate(float dt) override;

private:
    void followAttempts();
    void ForDeviceback();

    bool triggeranim = false;
    float acceptTimer = 0;
};
