/*
 * Drives the components through their stages and hooks, one frame at a time. Components register
 * when built, wakeNew() and startNew() move them on, and forEachActive() then calls only those
 * that are started and active. Routines sit in a list of their own and are resumed after Update
 * and again after LateUpdate. Deletion is put off to collect() at the end of the frame, so
 * pointers stay valid while hooks run.
 */
#include "engine/loop.h"

#include <algorithm>

namespace {
Loop* theLoop = nullptr;
}

Loop::Loop() {
    Q_ASSERT(!theLoop);
    theLoop = this;
}

Loop::~Loop() {
    // Routines and destroyed objects go while theLoop is still set, because component destructors
    // call Loop::get().
    routines_.clear();
    collect();
    theLoop = nullptr;
}

Loop& Loop::get() {
    return *theLoop;
}

// By index and up to the present end: hooks add components, and a deleted one leaves a gap.
template <class Hook>
void Loop::forEachActive(Hook hook) {
    for (size_t i = 0, end = components_.size(); i < end; ++i) {
        SceneComponent* component = components_[i];
        if (component && component->active_ && component->stage_ == SceneComponent::Stage::Started)
            hook(*component);
    }
}

void Loop::frame(float seconds) {
    if (covered_) {
        // Input still moves on, so a tap made while covered does not show up as a fresh press
        // afterwards. The clock stands still.
        input_.beginFrame();
        emit coveredFrame(seconds);
        return;
    }
    ++clock_.frames;
    clock_.unscaledDelta = seconds;
    clock_.delta = seconds * clock_.scale;
    clock_.unscaledTime += clock_.unscaledDelta;
    clock_.time += clock_.delta;

    emit frameBegan();
    input_.beginFrame();
    wakeNew();
    startNew();
    runFixedSteps();
    forEachActive([](SceneComponent& component) { component.Update(); });
    resumeRoutines(Routine::Phase::Frame);
    // Catches components added or shown during Update or by a routine, so that they get Start
    // before their first LateUpdate.
    startNew();
    forEachActive([](SceneComponent& component) { component.LateUpdate(); });
    resumeRoutines(Routine::Phase::EndOfFrame);
    emit frameEnded();
    collect();
}

// Time left over carries to the next frame. With 1/60 s frames and a 0.02 s step, the first frame
// runs no step; the second reaches 0.033, runs one and keeps 0.013. The clock's delta holds the
// step meanwhile, so deltaTime() is right inside FixedUpdate.
void Loop::runFixedSteps() {
    const float frameDelta = clock_.delta;
    const float step = clock_.physics.fixedDeltaTime;
    clock_.fixedBacklog += std::min(frameDelta, clock_.physics.maximumDeltaTime);
    clock_.delta = step;
    for (; clock_.fixedBacklog >= step; clock_.fixedBacklog -= step)
        forEachActive([](SceneComponent& component) { component.FixedUpdate(); });
    clock_.delta = frameDelta;
}

void Loop::wakeNew() {
    // Taking the list first lets Awake build more components: they join a new list and wait for
    // another call.
    const auto batch = std::exchange(unwoken_, {});
    for (const auto& component : batch) {
        if (!component || component->stage_ != SceneComponent::Stage::Built)
            continue;
        // Its QML properties may not be set yet, so it is queued again.
        if (!component->isComponentComplete()) {
            unwoken_.push_back(component);
            continue;
        }
        component->stage_ = SceneComponent::Stage::Awake;
        component->Awake();
    }
    // A second pass, so that the OnEnable calls made here follow the Awake calls of the whole
    // batch.
    for (const auto& component : batch) {
        if (component)
            component->refreshActive();
    }
}

void Loop::startNew() {
    for (size_t i = 0; i < components_.size(); ++i) { // NOLINT(modernize-loop-convert): Start adds more
        SceneComponent* component = components_[i];
        if (component && component->active_ && component->stage_ == SceneComponent::Stage::Awake) {
            // Set before the call, so that a nested startNew() does not run Start twice.
            component->stage_ = SceneComponent::Stage::Started;
            component->Start();
        }
    }
}

void Loop::setPaused(bool paused) {
    if (paused != std::exchange(paused_, paused))
        forEachActive([paused](SceneComponent& component) { component.OnApplicationPause(paused); });
    emit foregroundChanged();
}

void Loop::setCovered(bool covered) {
    covered_ = covered;
    emit foregroundChanged();
}

void Loop::setFocused(bool focused) {
    forEachActive([focused](SceneComponent& component) { component.OnApplicationFocus(focused); });
}

void Loop::destroy(QQuickItem* object) {
    if (!object || isDestroyed(object))
        return;
    // Listed before retiring, so an OnDisable that destroys the object again returns early.
    // Retiring comes before hiding, so OnDisable runs while the object is still visible.
    destroyed_.append(object);
    retire(object);
    object->setVisible(false);
}

bool Loop::isDestroyed(const QQuickItem* object) const {
    return destroyed_.contains(object);
}

void Loop::retire(QQuickItem* object) {
    if (auto* component = qobject_cast<SceneComponent*>(object)) {
        component->stage_ = SceneComponent::Stage::Retired;
        component->StopAllRoutines();
        component->refreshActive();
    }
    for (QQuickItem* child : object->childItems())
        retire(child);
}

void Loop::collect() {
    // Runs until empty, since a destructor may destroy more. An entry already deleted along with
    // its parent has become null, and deleting null does nothing.
    while (!destroyed_.isEmpty())
        delete destroyed_.takeLast().data();
    if (std::exchange(hasGaps_, false))
        std::erase(components_, nullptr);
}

void Loop::add(SceneComponent* component) {
    components_.push_back(component);
    unwoken_.emplace_back(component);
}

void Loop::remove(SceneComponent* component) {
    *std::find(components_.rbegin(), components_.rend(), component) = nullptr;
    hasGaps_ = true;
}

void Loop::startRoutine(SceneComponent* owner, Routine routine) {
    // Read before the first step: if that step calls StopAllRoutines(), the stored epoch is
    // already stale and the next pass drops the routine.
    const int epoch = owner->routineEpoch_;
    routine.advance();
    if (!routine.done() && owner->stage_ != SceneComponent::Stage::Retired)
        routines_.push_back({owner, epoch, std::move(routine)});
}

void Loop::resumeRoutines(Routine::Phase phase) {
    // Those started meanwhile have had their first step, and wait for the next pass.
    auto running = routines_.begin();
    for (size_t left = routines_.size(); left > 0; --left) {
        const bool owned = running->owner && running->owner->routineEpoch_ == running->epoch;
        if (owned)
            running->routine.advance(phase);
        running = owned && !running->routine.done() ? std::next(running) : routines_.erase(running);
    }
}

#include "moc_loop.cpp"
