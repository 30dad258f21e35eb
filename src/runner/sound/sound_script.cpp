/*
 * Prepares the engine sound for a run, switches its reverb, and starts and stops the effect
 * sources.
 */
#include "runner/sound/sound_script.h"

void SoundScript::Start() {
    StartSound();
    engineSound->engineCurrentRPM = 0;
    SetSoundZone("Generic");
}

void SoundScript::StartSound() {
    lerpTime = 0;
    // With 0 the ladder's warm-up stays idle until the start timer moves it to 1.
    warmUpGear = 0;
}

void SoundScript::SetSoundZone(const QString& zone) {
    engineSound->reverbZoneSetting = zone == "Mountain" ? EngineSound::Mountain : EngineSound::Off;
}

void SoundScript::playNearMissSound() {
    // Crash and time-over clips use this source too, so a near miss does not cut them off.
    if (CrashAndNearMissSound->isPlaying())
        return;
    CrashAndNearMissSound->clip = nearMissClip;
    CrashAndNearMissSound->play();
}

void SoundScript::PlayTimerRunOutSound(bool on) {
    if (on)
        timerRunOut->play();
    else
        timerRunOut->stop();
}

void SoundScript::silence() {
    // Stopped first, so that a crash line still waiting out its delay cannot start after the
    // silence.
    StopAllRoutines();
    engineSound->engineCurrentRPM = 0;
    for (AudioSource* source : findChildren<AudioSource*>()) {
        if (source != buttonAudio)
            source->stop();
    }
}

#include "moc_sound_script.cpp"
