#pragma once

#include "engine/animator.h"

/// A row, card or tile whose entry and exit clips start after a delay, so that a list arrives one by one.
class StaggeredCard : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    SCENE_OPTIONAL(Animator, m_CurAnimator)
    SCENE_VALUE(QString, m_CurrEntryAnimationName, "Entry")
    SCENE_VALUE(QString, m_CurrExitAnimationName, "Exit")

public:
    /// Delays are in scaled seconds; 0 is the next frame.
    Q_INVOKABLE void playEntry(float delay) { entry_.arm(delay); }
    Q_INVOKABLE void playExit(float delay = 0.25F) { exit_.arm(delay); }

protected:
    void disarm() { entry_ = exit_ = {}; }
    void Update() override;
    /// Just before the entry clip starts.
    virtual void OnEntryDue() {}

private:
    struct Countdown {
        void arm(float seconds);
        bool due();

        bool armed = false;
        float delay = 0;
        float elapsed = 0;
    };

    void play(const QString& clip) const;

    Countdown entry_;
    Countdown exit_;
};
