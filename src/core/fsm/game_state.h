#pragma once

#include "engine/scene_component.h"

class CGameFSM;
class UIManager;

class CState : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Once, when the state machine registers the state.
    virtual void Init() {}
    virtual void OnEnter() {}
    virtual void GameUpdate(float /*dt*/) {}
    virtual void LateGameUpdate(float /*dt*/) {}
    virtual void OnExit() {}
};

/// A screen of the app. It owns no page: it shows some on entry, hides them on exit, and answers the back
/// key.
class CGameState : public CState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each screen has its own class")

public:
    enum StateEvents {
        NONE_STATE,
        LOADING,
        REGISTRATION,
        MAIN,
        CELEBRITY_ACTIVITY,
        CELEBRITY_GAME_ACTIVITY,
        CELEBRITY_MAP_ACTIVITY,
        CELEBRITY_QRSCAN_ACTIVITY,
        CELEBRITY_WELCOME_VIDEO_STATE,
        INSTRUCTION_VIDEO_STATE,
        PLAYER_PROFILE_STATE,
        PLAYER_EDIT_PROFILE_STATE,
        SIGN_UP_STATE,
        LEADERBOARD_STATE,
        MAP_LIST_STATE,
        QR_LIST_STATE,
        HELP_STATE,
        LEGAL_STATE,
        REGISTRATION_OTP_STATE,
        SPLASHSCREEN_STATE,
        GOOGLE_PRIVATE_PROFILE_STATE,
        GAME_SELECTION_STATE,
        REGISTRATION_MOBNO_STATE,
        RACE_GAME,
        TOUCH_TO_START_STATE,
        MAIN_MENU,
        GAME_LAUNCH_STATE,
        FORCE_UPDATE,
    };
    Q_ENUM(StateEvents)

    explicit CGameState(StateEvents key) : m_stateEvent(key) {}

    using CState::Init;
    void Init(CGameFSM* fsm, StateEvents key);
    /// Calls OnBackKey in the frame of the press.
    void GameUpdate(float dt) override;

    bool HasParent() const { return m_parentState; }
    void TransitionTo(StateEvents key, bool aUseLoading = false) const;
    CGameState* RevertBackToParent() const;

    StateEvents m_stateEvent;
    CGameState* m_parentState = nullptr;

protected:
    void Awake() override;
    virtual void OnBackKey() {}

    CGameFSM* m_fsm = nullptr;
    UIManager* m_UIManager = nullptr;
};
