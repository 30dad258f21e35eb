#pragma once

#include "engine/audio/mixer.h"

#include <QtQml/qqmlregistration.h>

/// Plays one clip at a time, whatever the time scale and whether or not its scene is shown.
class AudioSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// A resource path such as ":/assets/sounds/crash.wav".
    Q_PROPERTY(QString clip MEMBER clip)
    Q_PROPERTY(bool loop MEMBER loop)
    Q_PROPERTY(float volume MEMBER volume)

public:
    using QObject::QObject;

    /// From the beginning.
    void play();
    void stop();
    /// By the engine's clock, so the answer is the same with and without a sound device.
    bool isPlaying() const;

    QString clip;
    bool loop = false;
    float volume = 1;

private:
    Channel channel_;
    double endsAt_ = 0;
};
