/*
 * Plays sounds through OpenAL. openSpeakers opens the device on another thread, and the first
 * ready() call after that has finished creates the context and the reverb and applies the mute
 * state; openLoopback does this at once, for render. Channels ask ready() through acquire, so a
 * sound started too early is dropped and not made up later. Buffers belong to the mixer and are
 * shared between channels, while each channel owns its source. The Mixer must exist before a
 * channel is first used and until the last one is gone.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/sound_clip.h"
#include "engine/loop.h"

#include <QDir>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

namespace {

Mixer* current = nullptr;

// A sound system that is not there complains on the console when it is tried.
QByteArray presentSoundSystems() {
    const QDir session(qEnvironmentVariable("XDG_RUNTIME_DIR", "/run"));
    QByteArrayList present;
    if (session.exists("pipewire-0"))
        present << "pipewire";
    if (session.exists("pulse/native") || qEnvironmentVariableIsSet("PULSE_SERVER"))
        present << "pulse";
    if (!QDir("/dev/snd").entryList({"pcm*p"}, QDir::System | QDir::Writable).isEmpty())
        present << "alsa";
    return present.join(',');
}

void setDefault(const char* variable, const QByteArray& value) {
    if (!qEnvironmentVariableIsSet(variable))
        qputenv(variable, value);
}

ALuint makeTunnelReverb() {
    ALuint effect = 0;
    alGenEffects(1, &effect);
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alEffectf(effect, AL_REVERB_GAIN, 0.6F);
    alEffectf(effect, AL_REVERB_DECAY_TIME, 2.4F);
    alEffectf(effect, AL_REVERB_REFLECTIONS_GAIN, 0.9F);
    alEffectf(effect, AL_REVERB_REFLECTIONS_DELAY, 0.03F);
    ALuint slot = 0;
    alGenAuxiliaryEffectSlots(1, &slot);
    alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, ALint(effect));
    // The slot keeps its own copy of the effect's settings, so the effect itself can go.
    alDeleteEffects(1, &effect);
    return slot;
}

} // namespace

Mixer::Mixer() {
    current = this;
    connect(&Loop::get(), &Loop::foregroundChanged, this, &Mixer::applyMute);
}

Mixer::~Mixer() {
    // An opening that ready() never collected is waited for here, so that its device gets closed.
    if (opening_.valid())
        device_ = opening_.get();
    if (context_) {
        // Deleting these needs the context, so it comes before the context is released.
        alDeleteAuxiliaryEffectSlots(1, &reverbSlot_);
        for (const ALuint buffer : std::as_const(buffers_))
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_)
        alcCloseDevice(device_);
    current = nullptr;
}

Mixer& Mixer::get() {
    return *current;
}

void Mixer::openSpeakers() {
    setDefault("ALSOFT_LOGLEVEL", "0");
    setDefault("ALSOFT_DRIVERS", presentSoundSystems());
    // The variable is empty when no sound system was found, and then nothing is opened.
    if (!qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS"))
        opening_ = std::async(std::launch::async, [] { return alcOpenDevice(nullptr); });
}

bool Mixer::openLoopback() {
    setDefault("ALSOFT_DRIVERS", "null");
    // Pairs of name and value, ended by 0. They fix the mono float samples that render reads.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 loopbackRate,
                                 0};
    start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    return ready();
}

std::vector<float> Mixer::render(double seconds) {
    // Half a second gives 22050 samples.
    std::vector<float> samples(size_t(seconds * loopbackRate));
    alcRenderSamplesSOFT(device_, samples.data(), ALCsizei(samples.size()));
    return samples;
}

bool Mixer::ready() {
    // Polls without blocking. get() leaves the future invalid, so start runs once for each
    // opening.
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        start(opening_.get(), nullptr);
    return context_;
}

void Mixer::start(ALCdevice* device, const int* attributes) {
    device_ = device;
    context_ = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context_)
        return;
    alcMakeContextCurrent(context_);
    alDistanceModel(AL_NONE);
    reverbSlot_ = makeTunnelReverb();
    // Changes before this point were skipped for want of a context, so the present state is
    // applied now.
    applyMute();
}

void Mixer::applyMute() const {
    if (!context_)
        return;
    const float gain = Loop::get().paused() || Loop::get().covered() ? 0 : 1;
    alListenerf(AL_GAIN, gain);
    alAuxiliaryEffectSlotf(reverbSlot_, AL_EFFECTSLOT_GAIN, gain);
}

unsigned Mixer::buffer(const SoundClip& clip) {
    // Keyed by address, which works because SoundClip::load keeps its clips in a map that does not
    // move them. A new key starts at 0, a name that OpenAL gives to no generated buffer.
    ALuint& buffer = buffers_[&clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_MULAW_EXT, clip.samples.data(), ALsizei(clip.samples.size()),
                     clip.rate);
    }
    return buffer;
}

Channel::~Channel() {
    if (source_)
        alDeleteSources(1, &source_);
}

bool Channel::acquire() {
    if (!source_ && Mixer::get().ready())
        alGenSources(1, &source_);
    return source_;
}

void Channel::play(const SoundClip& clip, bool loop) {
    if (!acquire())
        return;
    // OpenAL refuses to change the buffer of a source that is playing.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, ALint(Mixer::get().buffer(clip)));
    alSourcei(source_, AL_LOOPING, loop);
    alSourcePlay(source_);
    started_ = true;
}

void Channel::stop() {
    if (std::exchange(started_, false))
        alSourceStop(source_);
}

void Channel::setGain(float gain) {
    if (acquire())
        alSourcef(source_, AL_GAIN, gain);
}

void Channel::setPitch(float pitch) {
    if (acquire())
        alSourcef(source_, AL_PITCH, pitch);
}

void Channel::setReverb(bool on) {
    // reverb_ changes only once there is a source, so a request that came too early is still
    // carried out when it is repeated.
    if (on == reverb_ || !acquire())
        return;
    reverb_ = on;
    const ALint slot = on ? ALint(Mixer::get().reverbSlot_) : AL_EFFECTSLOT_NULL;
    alSource3i(source_, AL_AUXILIARY_SEND_FILTER, slot, 0, AL_FILTER_NULL);
}
