/*
 * Ties a screen state to its state machine: waking adds it there, and the two-argument Init stores
 * the machine through which later transitions go.
 */
#include "core/fsm/game_state.h"

#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/input.h"

void CGameState::Awake() {
    CGameFSM::AddState(this);
}

void CGameState::Init(CGameFSM* fsm, StateEvents key) {
    m_fsm = fsm;
    m_UIManager = UIManager::S_UIManager;
    Init();
    fsm->AddTransition(this, key);
}

void CGameState::GameUpdate(float /*dt*/) {
    // A page holding the back key handles the press itself; without this check one press would act
    // twice.
    if (Input::backPressed() && !m_UIManager->backKeyHolder())
        OnBackKey();
}

void CGameState::TransitionTo(StateEvents key, bool aUseLoading) const {
    m_fsm->TransitionTo(key, aUseLoading);
}

CGameState* CGameState::RevertBackToParent() const {
    if (m_parentState)
        TransitionTo(m_parentState->m_stateEvent);
    return m_parentState;
}

#include "moc_game_state.cpp"
