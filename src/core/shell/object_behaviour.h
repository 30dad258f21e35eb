#pragma once

#include "engine/scene_component.h"

class IGameUpdater {
public:
    virtual ~IGameUpdater() = default;
    virtual void GameUpdate(float dt) = 0;
    virtual void DoStart() = 0;
    virtual void DoStop() = 0;
};

/// A managed component: its owner advances it, and only between DoStart and DoStop.
class CObjectBehaviour : public SceneComponent, public IGameUpdater {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum class GameBehaviourState { Idle, Initializing, Updating, Deinitializing };

    void GameUpdate(float dt) override;
    void LateGameUpdate(float dt);
    void FixGameUpdate(float dt);
    /// On a started object this only makes it idle again.
    void DoStart() override;
    void DoStop() override;

    GameBehaviourState m_eStateInternal = GameBehaviourState::Idle;

protected:
    virtual bool IsValid() const { return true; }
    virtual void OnGameUpdate(float /*dt*/) {}
    virtual void OnLateGameUpdate(float /*dt*/) {}
    virtual void OnFixGameUpdate(float /*dt*/) {}
    virtual void OnStart() {}
    virtual void OnStop() {}
};

class CManagerBase : public CObjectBehaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    bool ManagerEnabled() const { return m_bEnabled; }
    void setManagerEnabled(bool enabled);

protected:
    virtual void OnManagerEnabled() {}
    virtual void OnManagerDisabled() {}

private:
    bool m_bEnabled = false;
};

namespace QV {

/// A manager that only the state machine may start.
class CQVGameManager : public CManagerBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    bool m_bGenuineStart = false;

protected:
    bool IsValid() const override { return m_bGenuineStart; }
};

} // namespace QV
