/*
 * Declares the launch states, each of which keeps one page on screen. Registration and
 * touch-to-start also answer the back key, and loading counts time in GameUpdate before it moves
 * on.
 */
#pragma once

#include "core/fsm/game_state.h"

// The states between the splash and the lobby.

class CRegistration : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CRegistration() : CGameState(REGISTRATION_MOBNO_STATE) {}

    void OnEnter() override;
    void OnExit() override;

protected:
    void OnBackKey() override;
};

/// A short pause after registration, and then the event profile.
class CLoading : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CLoading() : CGameState(LOADING) {}

    void OnEnter() override;
    void GameUpdate(float dt) override;
    void OnExit() override;
    void aftersomedelay();

private:
    // True from entry until the wait is over, which limits the follow-up to one run per entry.
    bool trigger = false;
    // Seconds counted towards the wait.
    float timer = 0;
};

// Gives way to CGameLaunchState on entry when an upgrade link is pending.
class CTouchTostart : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CTouchTostart() : CGameState(TOUCH_TO_START_STATE) {}

    void OnEnter() override;
    void OnExit() override;

protected:
    void OnBackKey() override;
};

class CGameLaunchState : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CGameLaunchState() : CGameState(GAME_LAUNCH_STATE) {}

    void OnEnter() override;
    void OnExit() override;
};

// Only shows its page; nothing in the class itself leads on to another state.
class CForceUpdateState : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CForceUpdateState() : CGameState(FORCE_UPDATE) {}

    void OnEnter() override;
    void OnExit() override;
};
