#pragma once

#include "core/fsm/game_state.h"

/// A screen behind one of the HUD's tabs. The back key closes the menu, or else asks whether to quit.
class TabState : public CGameState {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using CGameState::CGameState;

    void OnEnter() override;

protected:
    void OnBackKey() override;
};

class CPlayerProfileState : public TabState {
    Q_OBJECT
    QML_ELEMENT

public:
    CPlayerProfileState() : TabState(PLAYER_PROFILE_STATE) {}

    void OnEnter() override;
    void OnExit() override;
    /// Shows a code image on the profile page.
    void GetCodeImage(const QImage& tex) const;
};

class CPlayerEditProfileState : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CPlayerEditProfileState() : CGameState(PLAYER_EDIT_PROFILE_STATE) {}

    void OnEnter() override;
    void OnExit() override;
};

class CSignUpState : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CSignUpState() : CGameState(SIGN_UP_STATE) {}

    void OnEnter() override;
    void OnExit() override;

protected:
    void OnBackKey() override;
};
