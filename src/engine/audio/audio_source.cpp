/*
 * Plays a clip on a mixer channel and notes when it will end on the unscaled clock: never for a
 * loop, and at 0 once stopped.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/sound_clip.h"
#include "engine/game_time.h"

void AudioSource::play() {
    const SoundClip& sound = SoundClip::load(clip);
    endsAt_ = loop ? qInf() : Time::unscaledTime() + sound.seconds();
    channel_.setGain(volume);
    channel_.play(sound, loop);
}

void AudioSource::stop() {
    endsAt_ = 0;
    channel_.stop();
}

bool AudioSource::isPlaying() const {
    return Time::unscaledTime() < endsAt_;
}

#include "moc_audio_source.cpp"
