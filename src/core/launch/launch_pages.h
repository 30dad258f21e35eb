#pragma once

#include "core/shell/ui_page.h"

class CLoadingPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    /// The page stays shown beneath registration and the no-internet dialog, where its spinner has to rest.
    BOUND_PROPERTY(bool, covered, setCovered, false)

protected:
    void OnGameUpdate(float dt) override;
};

class CTouchtostartUIPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnTouchClick();

    void Init() override;
};

/// Stands in for the touch-to-start page while an upgrade link is pending.
class CGameLaunchPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnComingSoonClick();
};

class CResultPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnBackClick();
};
