/*
 * Lets update calls through to the hooks only in the Updating state, which DoStart enters and
 * DoStop leaves. A manager also has an enabled flag, separate from that state.
 */
#include "core/shell/object_behaviour.h"

void CObjectBehaviour::GameUpdate(float dt) {
    if (m_eStateInternal == GameBehaviourState::Updating)
        OnGameUpdate(dt);
}

void CObjectBehaviour::LateGameUpdate(float dt) {
    if (m_eStateInternal == GameBehaviourState::Updating)
        OnLateGameUpdate(dt);
}

void CObjectBehaviour::FixGameUpdate(float dt) {
    if (m_eStateInternal == GameBehaviourState::Updating)
        OnFixGameUpdate(dt);
}

void CObjectBehaviour::DoStart() {
    // This path does not call OnStop. A further DoStart then runs OnStart again.
    if (m_eStateInternal != GameBehaviourState::Idle) {
        m_eStateInternal = GameBehaviourState::Idle;
    } else if (IsValid()) {
        m_eStateInternal = GameBehaviourState::Initializing;
        OnStart();
        m_eStateInternal = GameBehaviourState::Updating;
    }
}

void CObjectBehaviour::DoStop() {
    if (m_eStateInternal != GameBehaviourState::Updating)
        return;
    m_eStateInternal = GameBehaviourState::Deinitializing;
    OnStop();
    m_eStateInternal = GameBehaviourState::Idle;
}

void CManagerBase::setManagerEnabled(bool enabled) {
    // The exchange stores the new value first, so the hooks run only on a real change and already
    // see it.
    if (enabled == std::exchange(m_bEnabled, enabled))
        return;
    if (enabled)
        OnManagerEnabled();
    else
        OnManagerDisabled();
}

#include "moc_object_behaviour.cpp"
