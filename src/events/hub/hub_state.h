/*
 * Declares the state keyed CELEBRITY_ACTIVITY, which overrides entry, exit and the back key.
 */
#pragma once

#include "core/fsm/game_state.h"

/// The event hub.
class CCelebrityActivity : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CCelebrityActivity() : CGameState(CELEBRITY_ACTIVITY) {}

    void OnEnter() override;
    void OnExit() override;

protected:
    void OnBackKey() override;
};
