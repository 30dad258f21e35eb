#pragma once

#include "core/fsm/game_state.h"

/// Sends the first-launch event, once for as long as the preferences last.
void markFirstLaunch();

class CSplashScreenState : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CSplashScreenState() : CGameState(SPLASHSCREEN_STATE) {}

    void OnEnter() override;
    void GameUpdate(float dt) override;
    void OnExit() override;

private:
    bool trigger = true;
    float timer = 0;
};
