#pragma once

#include "core/fsm/game_state.h"

class CWelcomeVideoState : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CWelcomeVideoState() : CGameState(CELEBRITY_WELCOME_VIDEO_STATE) {}

    void OnEnter() override;
    void OnExit() override;

protected:
    void OnBackKey() override;
};

/// The screen of the tournament video, which is left by its close control.
class CInstructionVideoState : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CInstructionVideoState() : CGameState(INSTRUCTION_VIDEO_STATE) {}

    void OnEnter() override;
    void OnExit() override;
};
