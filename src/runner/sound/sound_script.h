#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"

class Runner_SceneManager;

/// One celebrity's lines.
class VoiceSet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(AudioSource, bahotHardSounds)
    SCENE_LIST(AudioSource, crashSounds)
    SCENE_LIST(AudioSource, generalSounds)
};

/// The runner's sound desk: the engine, the effects and the celebrities' voices.
class SoundScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(EngineSound, engineSound)
    /// In the order of the draw: qelto, voska, obreck, zintra, pelumo.
    SCENE_LIST(VoiceSet, voiceSets)
    SCENE_REF(AudioSource, CrashAndNearMissSound)
    SCENE_REF(AudioSource, timerRunOut)
    SCENE_REF(AudioSource, seaLinkSound)
    SCENE_REF(AudioSource, buttonAudio)
    SCENE_VALUE(QString, nearMissClip, "")
    SCENE_VALUE(QString, crashSoundClip, "")
    SCENE_VALUE(QString, timeOverClip, "")

public:
    /// The kind of a line. The celebrity who speaks it is drawn, so the first one's members stand for all.
    enum _VOSound { QELTO_BAHOTHARD = 1, QELTO_CRASH, QELTO_GENERAL };

    void PlayVO(_VOSound kind);
    /// Stops the line of that kind that played last, and makes it the next one again.
    void StopVO(_VOSound kind);
    void ResetVO();

    void playNearMissSound();
    void PlayTimerRunOutSound(bool on);
    void PlaySealinkSound() { seaLinkSound->play(); }
    void PlayButtonSound() { buttonAudio->play(); }
    void resetDoOncePlayerCrash() { doOncePlayerCrashSound = false; }
    /// Ends every sound of the run, for the way home.
    void silence();

    /// "Mountain" is the tunnel's echo; anything else is the open road.
    void SetSoundZone(const QString& zone);
    /// Arms the legacy mode's warm-up.
    void StartSound();

    /// Set by the legacy ladder at each step up.
    bool bikeLoopInBetweenStart = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void followGears(const Runner_SceneManager& run);
    void followLadder(const Runner_SceneManager& run);
    void playEndOfRunOnce();
    void advanceVoiceTimers();
    void drawVoiceSet();
    const QList<AudioSource*>& selectedLines(_VOSound kind) const;
    int& nextLine(_VOSound kind) { return lineCounters[kind - QELTO_BAHOTHARD]; }
    void playLine(_VOSound kind);
    Routine playCrashLine();
    void duck();

    VoiceSet* selectedSet = nullptr;
    std::array<int, 3> lineCounters{};
    std::array<AudioSource*, 3> lastLines{};
    int previousRandomVoice = 0;
    bool generalSoundsOn = true;
    float generalSoundsCounter = 0;
    bool slowDownVolume = false;
    float slowDownVolumeCounter = 0;
    bool doOncePlayerCrashSound = false;

    int warmUpGear = 0;
    float lerpTime = 0;
    float lastSoundValue = 0;
};
