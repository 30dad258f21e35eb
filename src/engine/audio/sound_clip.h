#pragma once

#include <QByteArray>
#include <QString>

/// A mono recording: a WAV file of 8-bit mu-law samples.
struct SoundClip {
    QByteArray samples;
    int rate = 0;

    double seconds() const { return double(samples.size()) / rate; }

    /// Read once and kept. Throws SceneError for a file that is missing or in another format.
    static const SoundClip& load(const QString& path);
};
