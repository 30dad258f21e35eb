#include "engine/audio/engine_sound.h"

#include "engine/audio/sound_clip.h"
#include "engine/game_time.h"

#include <cmath>

namespace {
// Below the idle speed the engine fades instead of dropping further in pitch.
constexpr float idleRPM = 900;
constexpr float silentRPM = 30;
// Per second. A gear change is a quick swoop rather than a jump.
constexpr float revResponse = 22;
constexpr float throttleResponse = 10;
constexpr float throttlePitch = 0.03F;
} // namespace

void EngineSound::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    heardRPM_ = std::lerp(heardRPM_, engineCurrentRPM, std::min(1.0F, revResponse * dt));
    throttle_ = std::lerp(throttle_, gasPedalPressing ? 1.0F : 0.0F, std::min(1.0F, throttleResponse * dt));
    drive(pulling_, pullingClip, throttle_);
    drive(coasting_, coastingClip, 1 - throttle_);
}

void EngineSound::OnDisable() {
    heardRPM_ = 0;
    pulling_.stop();
    coasting_.stop();
}

void EngineSound::drive(Channel& channel, const QString& clip, float share) const {
    if (heardRPM_ < silentRPM) {
        channel.stop();
        return;
    }
    channel.setGain(masterVolume * share * std::min(1.0F, heardRPM_ / idleRPM));
    channel.setPitch(std::max(heardRPM_, idleRPM) / recordedRPM * (1 + throttlePitch * throttle_));
    channel.setReverb(reverbZoneSetting != Off);
    if (!channel.started())
        channel.play(SoundClip::load(clip), true);
}

#include "moc_engine_sound.cpp"
