#pragma once

#include <QHash>
#include <QObject>

#include <AL/alc.h>
#include <future>
#include <vector>

struct SoundClip;

/// The sound output. It is silent until it is opened, and while the app is paused or covered. No rule can
/// tell whether it is open. One exists at a time, and it outlives every Channel.
class Mixer : public QObject {
public:
    static constexpr int loopbackRate = 44100;

    Mixer();
    ~Mixer() override;
    static Mixer& get();

    /// Opens the machine's output in the background, when it has one.
    void openSpeakers();
    /// Mixes into memory instead, as far as `render` asks.
    bool openLoopback();
    /// The next mono samples, from -1 to 1.
    std::vector<float> render(double seconds);

private:
    friend class Channel;

    bool ready();
    void start(ALCdevice* device, const int* attributes);
    void applyMute() const;
    unsigned buffer(const SoundClip& clip);

    std::future<ALCdevice*> opening_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    unsigned reverbSlot_ = 0;
    QHash<const SoundClip*, unsigned> buffers_;
};

/// One voice of the mixer. Its calls do nothing while the mixer is not open.
class Channel {
public:
    Channel() = default;
    ~Channel();
    Q_DISABLE_COPY_MOVE(Channel)

    void play(const SoundClip& clip, bool loop);
    void stop();
    bool started() const { return started_; }
    void setGain(float gain);
    void setPitch(float pitch);
    /// Sends the voice through the tunnel's reverb as well.
    void setReverb(bool on);

private:
    bool acquire();

    unsigned source_ = 0;
    bool started_ = false;
    bool reverb_ = false;
};
