#pragma once

#include "engine/scene_component.h"

#include <QDeadlineTimer>
#include <QUrl>

class Picture;
class QMediaPlayer;

/// Plays a video into a Picture, until it is hidden. A video that has been started always finishes: at its
/// end, once its length has passed on the engine's clock, or when it turns out that it cannot be played.
/// The media backend is loaded by the first `prepare`, and events are raised from the frame step.
class VideoPlayer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, image)
    SCENE_VALUE(QUrl, source, QUrl())
    /// Plays whenever it becomes active.
    SCENE_VALUE(bool, playOnEnable, false)
    BOUND_PROPERTY(bool, failed, setFailed, false)
    /// From 0 to 1.
    BOUND_PROPERTY(float, progress, setProgress, 0)

public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Takes the playing videos to their end; false when none plays.
    static bool skipAll();
    /// A built-in clip was opened a moment ago and its length is not known yet.
    static bool anyOpening();

    void prepare();
    void play();
    bool isPrepared() const;
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    bool runInBackground = false;

signals:
    void readyToStart();
    void started();
    void paused();
    void finished();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool background) override;

private:
    void finish();

    static inline QList<VideoPlayer*> all_;
    std::unique_ptr<QMediaPlayer> media_;
    QDeadlineTimer opening_;
    float time_ = 0;
    bool playing_ = false;
    bool announced_ = false;
    bool suspended_ = false;
};
