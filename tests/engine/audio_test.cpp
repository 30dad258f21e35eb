/*
 * Records the mixer's output through a loopback instead of a sound card and measures its pitch and
 * loudness. The engine sound is steered by its public fields, which the frame loop has to pick up
 * before a recording shows them, so listen() runs frames first and renders afterwards. The last
 * test compares clip lengths with and without an output.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"
#include "engine/loop.h"
#include "support/sound_meter.h"

#include <gtest/gtest.h>

namespace {

class Audio : public testing::Test {
protected:
    Audio() {
        engine.pullingClip = ":/assets/sounds/engine_pulling.wav";
        engine.coastingClip = ":/assets/sounds/engine_coasting.wav";
        engine.recordedRPM = 4200;
    }

    /// Lets the engine settle, then records it.
    std::vector<float> listen(double seconds = 0.5) {
        for (int frame = 0; frame < 60; ++frame)
            loop.frame();
        // This tenth of a second is thrown away, so the recording does not contain the change
        // itself.
        mixer.render(0.1);
        return mixer.render(seconds);
    }

    Loop loop;
    Mixer mixer;
    EngineSound engine;
};

TEST_F(Audio, TheEngineFollowsRevolutionsThrottleAndVolume) {
    ASSERT_TRUE(mixer.openLoopback());
    EXPECT_EQ(loudness(listen()), 0);

    engine.engineCurrentRPM = 3000;
    // Pitch follows the revolutions in proportion: 3000 gives 100 and 6000 gives 200.
    EXPECT_NEAR(pitch(listen()), 100, 2);
    engine.engineCurrentRPM = 6000;
    const std::vector<float> coasting = listen();
    EXPECT_NEAR(pitch(coasting), 200, 2);

    engine.gasPedalPressing = true;
    const std::vector<float> pulling = listen();
    // At unchanged revolutions the pulling clip sounds slightly higher than the coasting one,
    // which shows that the pedal switches clips and does not merely raise the volume.
    EXPECT_NEAR(pitch(pulling), 206, 2);
    EXPECT_GT(loudness(pulling), 1.5 * loudness(coasting));

    engine.masterVolume = 0.2F;
    EXPECT_NEAR(loudness(listen()) / loudness(pulling), 0.5, 0.03);
}

TEST_F(Audio, OnlyTheTunnelEchoesAndAPausedAppIsSilent) {
    ASSERT_TRUE(mixer.openLoopback());
    engine.engineCurrentRPM = 5000;
    // Measures what still sounds after the engine stops. Because listen() discards 0.1 seconds,
    // the result covers the time from 0.1 to 0.3 seconds after the stop, where an echo is all that
    // can remain.
    const auto tail = [&] {
        engine.setRunning(true);
        listen();
        engine.setRunning(false);
        return loudness(listen(0.2));
    };
    EXPECT_LT(tail(), 1e-5);
    engine.reverbZoneSetting = EngineSound::Mountain;
    EXPECT_GT(tail(), 3e-3);

    engine.setRunning(true);
    loop.setPaused(true);
    EXPECT_LT(loudness(listen()), 1e-5);
    loop.setPaused(false);
    EXPECT_GT(loudness(listen()), 0.02);
}

TEST_F(Audio, AClipLastsAsManyFramesWithoutADeviceAsWithOne) {
    const auto frames = [&] {
        AudioSource source;
        source.clip = ":/assets/sounds/crash.wav";
        int count = 0;
        for (source.play(); source.isPlaying(); ++count)
            loop.frame();
        return count;
    };
    // The clip must end although scaled time stands still. The first count has to be taken before
    // the loopback opens, since it stands for a machine without a device; 90 frames are 1.5
    // seconds.
    Time::setTimeScale(0);
    EXPECT_EQ(frames(), 90);
    ASSERT_TRUE(mixer.openLoopback());
    EXPECT_EQ(frames(), 90);
}

} // namespace
