/*
 * Reads WAV files into memory and keeps them by path. On a miss, load calls read, which picks the
 * format and data chunks out of the file.
 */
#include "engine/audio/sound_clip.h"

#include "engine/scene_component.h"

#include <QFile>
#include <QtEndian>

#include <map>

namespace {

constexpr quint16 muLaw = 7;

QByteArray chunk(const QByteArray& wave, const char* name) {
    // The chunks begin after the 12 bytes of the RIFF header, and each has 8 bytes of name and
    // size.
    for (qsizetype at = 12; at + 8 <= wave.size();) {
        const qsizetype size = qFromLittleEndian<quint32>(wave.data() + at + 4);
        if (wave.mid(at, 4) == name)
            return wave.mid(at + 8, size);
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    return {};
}

SoundClip read(const QString& path) {
    QFile file(path);
    const QByteArray wave = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QByteArray format = chunk(wave, "fmt ");
    // A file that cannot be opened leaves the format empty and ends in the same error.
    if (format.size() < 8 || qFromLittleEndian<quint16>(format.data()) != muLaw ||
        qFromLittleEndian<quint16>(format.data() + 2) != 1)
        throw SceneError(path + " is not a mono mu-law WAV file");
    return {chunk(wave, "data"), qFromLittleEndian<qint32>(format.data() + 4)};
}

} // namespace

const SoundClip& SoundClip::load(const QString& path) {
    static std::map<QString, SoundClip> loaded;
    const auto found = loaded.find(path);
    // read runs before loaded[path] inserts, so a failed load leaves no empty entry behind.
    return found != loaded.end() ? found->second : loaded[path] = read(path);
}
