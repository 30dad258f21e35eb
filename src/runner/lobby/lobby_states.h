#pragma once

#include "core/fsm/game_state.h"

class CMainMenuState : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CMainMenuState() : CGameState(MAIN_MENU) {}

    void OnEnter() override;
    void OnExit() override;

protected:
    void OnBackKey() override;
};

/// A run started from the lobby. The runner answers the back key itself.
class CRaceGameState : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CRaceGameState() : CGameState(RACE_GAME) {}

    void OnEnter() override;
};
