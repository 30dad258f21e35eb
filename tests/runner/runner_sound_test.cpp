/*
 * Checks the run's sound at two levels: the state of the SoundScript and its audio sources, and
 * the samples that the Mixer renders into a loopback. Tests enter a run through ride(), move it on
 * with stepOnEmptyRoad() and then compare revolutions, clips, volumes or the pitch and loudness of
 * rendered sound. The order matters: the loopback is opened before the run starts, and the helpers
 * read Runner_SceneManager::get, so they need a run that is loaded.
 */
#include "backend/profile/user_profile.h"
#include "core/fsm/game_fsm.h"
#include "platform/pref_store.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/sound/sound_script.h"
#include "support/journey.h"
#include "support/sound_meter.h"

using namespace testing;

namespace {

class RunnerSound : public Journey {
protected:
    static Runner_SceneManager& runner() { return *Runner_SceneManager::get; }
    static SoundScript& desk() { return *runner().soundScriptRef; }
    static float revolutions() { return desk().engineSound->engineCurrentRPM; }

    /// A run that neither traffic nor the clock can end, with nobody near enough to set off a voice.
    void ride(const QStringList& options = {}) {
        reachLobby(QStringList{"--sim", ""} + options);
        ASSERT_TRUE(Mixer::get().openLoopback());
        tap("Playclick");
        tap("OnTouchtostart");
        waitUntil([] { return runner().startGameTimer; }, "the run");
    }

    // Removes the cars before each frame, so traffic left from the last one cannot cause a crash
    // or a near miss while frames are counted.
    void stepOnEmptyRoad(int frames) {
        for (; frames > 0; --frames) {
            for (Runner_Car& car : runner().carsList)
                Runner_SceneManager::DestroyCar(car);
            step();
        }
    }

    /// As "set/kind_number".
    static QStringList linesPlaying() {
        QStringList lines;
        for (const AudioSource* source : desk().findChildren<AudioSource*>()) {
            // The last two parts of the path are kept and its last four characters, the file
            // ending, dropped: a clip ending in "voices/qelto/general_1.wav" would give
            // "qelto/general_1".
            if (source->isPlaying() && source->clip.contains("voices"))
                lines.append(source->clip.section('/', -2).chopped(4));
        }
        return lines;
    }
};

TEST_F(RunnerSound, TheEngineRisesThroughEveryGearAndIsSilentAtHome) {
    ride();
    run("hold on");
    QMap<int, QList<float>> heard;
    for (int tenth = 0; tenth < 200; ++tenth) {
        stepOnEmptyRoad(6);
        heard[runner().cur_gear].append(revolutions());
    }
    // The map has one entry per gear that was sampled, so its size shows that none was skipped in
    // the 200 samples, taken 6 frames apart.
    ASSERT_THAT(heard, SizeIs(runner().gearBalancingObj.maxGears()));
    for (const QList<float>& gear : std::as_const(heard)) {
        EXPECT_THAT(gear, Each(AllOf(Gt(1500), Lt(8500))));
        EXPECT_TRUE(std::ranges::is_sorted(gear));
        EXPECT_GT(gear.last() - gear.first(), 2000);
    }
    // The first four seconds are rendered and thrown away, so that the pitch is measured after
    // them. At 3000 revolutions the expected pitch is 3000 / 30 * 1.03 = 103.
    Mixer::get().render(4);
    EXPECT_NEAR(pitch(Mixer::get().render(0.5)), revolutions() / 30 * 1.03, 3);

    Runner_SceneManager::totalTimeRemainingCounter = 0.1F;
    tap("handleHomeScreen");
    EXPECT_EQ(desk().CrashAndNearMissSound->clip, desk().timeOverClip);
    step(30);
    Mixer::get().render(3);
    EXPECT_LT(loudness(Mixer::get().render(0.5)), 1e-3);
    tap("Playclick");
    EXPECT_TRUE(desk().buttonAudio->isPlaying());
}

TEST_F(RunnerSound, VoicesKeepTheirPausesAndDuckTheEngine) {
    ride();
    CGameFSM::S_FSM->m_userprofile->FavID = "Voska";
    const auto after = [&](int frames, SoundScript::_VOSound kind) {
        stepOnEmptyRoad(frames);
        desk().PlayVO(kind);
        return linesPlaying();
    };
    EXPECT_THAT(after(0, SoundScript::QELTO_BAHOTHARD), IsEmpty());
    EXPECT_THAT(after(0, SoundScript::QELTO_GENERAL), ElementsAre("qelto/general_1"));
    EXPECT_EQ(desk().engineSound->masterVolume, 0.2F);
    // The praise is still refused 110 frames after the general line and is spoken 20 frames later;
    // the next general line is refused after 400 more and spoken after another 20. The engine is
    // back at 0.4 by the first check, from 0.2 while the voice spoke.
    EXPECT_THAT(after(110, SoundScript::QELTO_BAHOTHARD), IsEmpty());
    EXPECT_EQ(desk().engineSound->masterVolume, 0.4F);
    EXPECT_THAT(after(20, SoundScript::QELTO_BAHOTHARD), ElementsAre("qelto/praise_1"));
    EXPECT_THAT(after(400, SoundScript::QELTO_GENERAL), IsEmpty());
    EXPECT_THAT(after(20, SoundScript::QELTO_GENERAL), ElementsAre("qelto/general_2"));

    runner().SetPlayerCollided(true);
    step(40);
    EXPECT_THAT(linesPlaying(), IsEmpty());
    step(4);
    EXPECT_THAT(linesPlaying(), ElementsAre("qelto/crash_1"));
    EXPECT_EQ(desk().CrashAndNearMissSound->clip, desk().crashSoundClip);
}

TEST_F(RunnerSound, NoTwoDrawsInARowPickTheSameVoiceAndACrashStopsTheOneThatSpeaks) {
    ride();
    QSet<int> drawn;
    for (int draw = 0; draw < 40; ++draw) {
        // Read anew before each draw, because PlayVO stores its choice under this key.
        const int previous = PrefStore::GetInt("PrevVoice");
        desk().PlayVO(SoundScript::QELTO_GENERAL);
        EXPECT_NE(PrefStore::GetInt("PrevVoice"), previous);
        drawn.insert(PrefStore::GetInt("PrevVoice"));
    }
    EXPECT_EQ(drawn, (QSet<int>{1, 2, 3, 4, 5}));
    EXPECT_THAT(linesPlaying(), SizeIs(1));
    desk().StopVO(SoundScript::QELTO_GENERAL);
    EXPECT_THAT(linesPlaying(), IsEmpty());

    for (AudioSource* source : desk().findChildren<AudioSource*>()) {
        if (!source->clip.isEmpty()) {
            // Silences the other sources and the engine, so the loudness measured can only come
            // from this clip.
            desk().silence();
            desk().engineSound->setRunning(false);
            source->play();
            EXPECT_GT(loudness(Mixer::get().render(0.5)), 0.005) << source->clip.toStdString();
        }
    }
}

TEST_F(RunnerSound, TheLegacyEngineWarmsUpAndClimbsWithTheLadder) {
    ride({"--play-mode", "legacy"});
    stepOnEmptyRoad(120);
    EXPECT_EQ(revolutions(), 3000);
    stepOnEmptyRoad(14 * 60);
    EXPECT_EQ(revolutions(), 3200);
    runner().SetPlayerCollided(true);
    step(30);
    EXPECT_NEAR(revolutions(), 1600, 60);
}

} // namespace
