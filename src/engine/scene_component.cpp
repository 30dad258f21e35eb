/*
 * Registers each component with the Loop for its lifetime, and folds stage, running flag and
 * visibility into one active state whose changes call OnEnable or OnDisable.
 */
#include "engine/scene_component.h"

#include "engine/loop.h"

SceneComponent::SceneComponent(QQuickItem* parent) : QQuickItem(parent) {
    Loop::get().add(this);
}

SceneComponent::~SceneComponent() {
    Loop::get().remove(this);
}

void SceneComponent::setRunning(bool running) {
    running_ = running;
    refreshActive();
}

void SceneComponent::StartRoutine(Routine routine) {
    Loop::get().startRoutine(this, std::move(routine));
}

void SceneComponent::StopAllRoutines() {
    // Makes the present routines stale; the Loop drops them at its next pass, so a routine may
    // call this itself.
    ++routineEpoch_;
}

void SceneComponent::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        refreshActive();
}

void SceneComponent::refreshActive() {
    const bool alive = stage_ == Stage::Awake || stage_ == Stage::Started;
    const bool active = alive && running_ && isVisible();
    // Stored before the hook runs, so a hook that hides the object re-enters with the new state.
    if (active == std::exchange(active_, active))
        return;
    if (active)
        OnEnable();
    else
        OnDisable();
}

#include "moc_scene_component.cpp"
