#pragma once

#include "engine/routine.h"
#include "engine/scene_ref.h"

#include <QQuickItem>

#include <stdexcept>

/// A fault in scene data. Thrown from Awake or Start, it fails the load with its text.
class SceneError : public std::runtime_error {
public:
    explicit SceneError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

/// A scene object with behaviour. Every QQuickItem is a scene object, and it is active while it is visible;
/// the loop calls the hooks of the active components, in the order of the scene file.
class SceneComponent : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning)

public:
    explicit SceneComponent(QQuickItem* parent = nullptr);
    ~SceneComponent() override;

    /// Switches the hooks off and on without hiding the object.
    bool running() const { return running_; }
    void setRunning(bool running);
    bool isActiveAndEnabled() const { return active_; }

    /// Runs the routine's first step at once. It goes on, shown or hidden, until this object is destroyed.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, active or not, after the whole scene or template is built and before any Start.
    virtual void Awake() {}
    /// Once, before the first frame in which the component is active.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class Loop;
    enum class Stage { Built, Awake, Started, Retired };

    void refreshActive();

    Stage stage_ = Stage::Built;
    bool running_ = true;
    bool active_ = false;
    int routineEpoch_ = 0;
};
