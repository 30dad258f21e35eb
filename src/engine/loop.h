#pragma once

#include "engine/game_time.h"
#include "engine/input.h"
#include "engine/scene_component.h"

#include <QPointer>

#include <list>
#include <vector>

/// The frame loop. It has no timer: FramePacer advances it in real time, tests and the driver by hand.
/// One exists at a time, and it outlives every component.
class Loop : public QObject {
    Q_OBJECT

public:
    struct Clock {
        float scale = 1;
        float delta = 0;
        float unscaledDelta = 0;
        double time = 0;
        double unscaledTime = 0;
        double fixedBacklog = 0;
        qint64 frames = 0;
        PhysicsSettings physics;
    };

    Loop();
    ~Loop() override;
    static Loop& get();

    /// Starts, fixed steps, frame step, routines, late step, end-of-frame routines, destruction.
    void frame(float seconds = Time::frameTime);

    /// Runs Awake on the components built since the last call.
    void wakeNew();
    /// Runs Start on the active components that have not had it.
    void startNew();

    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void setFocused(bool focused);
    /// While something of the system's own fills the screen, frames pass the app by.
    void setCovered(bool covered);
    bool covered() const { return covered_; }

    /// Hides the object now and deletes it at the end of the frame.
    void destroy(QQuickItem* object);
    bool isDestroyed(const QQuickItem* object) const;
    /// Deletes the destroyed objects; only safe outside their own code.
    void collect();

    Clock& clock() { return clock_; }
    Input& input() { return input_; }

signals:
    void frameBegan();
    void frameEnded();
    void coveredFrame(float seconds);
    /// The app was paused, resumed, covered or uncovered.
    void foregroundChanged();
    /// The screen is about to be drawn, `blend` (0 to 1) of the way from the last frame to the next.
    void drawing(float blend);

private:
    friend class SceneComponent;
    struct Running {
        QPointer<SceneComponent> owner;
        int epoch;
        Routine routine;
    };

    void add(SceneComponent* component);
    void remove(SceneComponent* component);
    void retire(QQuickItem* object);
    void startRoutine(SceneComponent* owner, Routine routine);
    void resumeRoutines(Routine::Phase phase);
    void runFixedSteps();
    template <class Hook>
    void forEachActive(Hook hook);

    Clock clock_;
    Input input_;
    std::vector<SceneComponent*> components_;
    std::vector<QPointer<SceneComponent>> unwoken_;
    std::list<Running> routines_;
    QList<QPointer<QQuickItem>> destroyed_;
    bool hasGaps_ = false;
    bool paused_ = false;
    bool covered_ = false;
};
