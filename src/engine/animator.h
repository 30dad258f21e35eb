#pragma once

#include "engine/clip.h"
#include "engine/scene_component.h"

/// Plays one of its child Clips at a time, on the engine's time, while it is active.
class Animator : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClipAnimator)
    /// Played whenever the animator becomes active.
    Q_PROPERTY(QString autoPlay MEMBER autoPlay_)
    /// Goes on while the time scale is 0.
    Q_PROPERTY(bool unscaled MEMBER unscaled_)

public:
    /// Starts the clip from its beginning. An unknown name is a fault of the scene and is reported.
    Q_INVOKABLE void play(const QString& name);
    /// Shows the clip's last frame, without its events.
    Q_INVOKABLE void jumpToEnd(const QString& name);

    /// The clip played last, also after it has ended.
    QString currentClip() const { return clip_ ? clip_->name : QString(); }
    float currentLength() const { return clip_ ? clip_->length : 0; }
    /// How far that clip has come, in seconds.
    float currentTime() const { return time_; }
    bool isPlaying() const { return playing_; }
    bool isPlaying(const QString& name) const { return playing_ && clip_->name == name; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool select(const QString& name);
    void apply(float from, float to);

    QString autoPlay_;
    Clip* clip_ = nullptr;
    float time_ = 0;
    int plays_ = 0;
    bool playing_ = false;
    bool unscaled_ = false;
};
