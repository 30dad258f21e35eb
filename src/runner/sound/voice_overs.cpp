/*
 * Chooses who speaks and plays that set's lines in turn. PlayVO draws a set, then the kind
 * decides: a crash line comes after a delay, a general line once its pause is over, and a
 * BAHOTHARD line only during that pause, more than 2 s in. The last two also lower the engine's
 * volume for a second. advanceVoiceTimers ends both that and the pause, and the line counters
 * carry on across sets, whoever speaks.
 */
#include "runner/sound/sound_script.h"

#include "backend/profile/user_profile.h"
#include "core/fsm/game_fsm.h"
#include "engine/game_time.h"
#include "engine/random.h"
#include "platform/pref_store.h"

namespace {

constexpr float normalVolume = 0.4F;
constexpr float duckedVolume = 0.2F;
constexpr float duckSeconds = 1;
constexpr float generalPauseSeconds = 9;
constexpr float praiseAfterSeconds = 2;
constexpr float crashLineDelay = 0.7F;

bool hasFixedVoice() {
    static const QStringList names{"Mr.Qelto", "Pelumo", "Voska", "Obreck", "Zintra"};
    // Without a game state machine the voice counts as fixed, which also keeps the null pointer
    // from being read.
    return !CGameFSM::S_FSM || names.contains(CGameFSM::S_FSM->m_userprofile->FavID);
}

} // namespace

void SoundScript::Awake() {
    // The sets share their line counters.
    for (const VoiceSet* set : std::as_const(voiceSets)) {
        const VoiceSet* first = voiceSets.first();
        if (set->bahotHardSounds.size() != first->bahotHardSounds.size() ||
            set->crashSounds.size() != first->crashSounds.size() ||
            set->generalSounds.size() != first->generalSounds.size())
            throw SceneError("every voice set needs the same number of lines of each kind");
    }
    selectedSet = voiceSets.value(0);
    previousRandomVoice = PrefStore::GetInt("PrevVoice");
}

void SoundScript::PlayVO(_VOSound kind) {
    // Drawn before the kind is tested, so even a request that plays nothing moves a voice that is
    // not fixed on and uses up a random number.
    drawVoiceSet();
    if (kind == QELTO_CRASH) {
        StartRoutine(playCrashLine());
    } else if (kind == QELTO_GENERAL && generalSoundsOn) {
        playLine(kind);
        generalSoundsCounter = 0;
        generalSoundsOn = false;
        duck();
    } else if (kind == QELTO_BAHOTHARD && !generalSoundsOn && generalSoundsCounter > praiseAfterSeconds) {
        playLine(kind);
        duck();
    }
}

void SoundScript::StopVO(_VOSound kind) {
    // A count above 0 means that a line of this kind has played, so lastLines holds a source to
    // stop.
    if (nextLine(kind) == 0)
        return;
    --nextLine(kind);
    // Remembered, because later draws have moved the selection on to other sets.
    lastLines[kind - QELTO_BAHOTHARD]->stop();
}

void SoundScript::ResetVO() {
    generalSoundsOn = true;
    generalSoundsCounter = 0;
    engineSound->masterVolume = normalVolume;
    StopVO(QELTO_BAHOTHARD);
    StopVO(QELTO_GENERAL);
}

void SoundScript::drawVoiceSet() {
    if (hasFixedVoice()) {
        selectedSet = voiceSets.first();
        return;
    }
    // Always one draw, so that the voice remembered from an earlier launch cannot change a seed's traffic.
    const int sets = int(voiceSets.size());
    // The stored number counts from 1. One outside the range of sets means that nobody was heard,
    // and the draw then covers them all.
    const bool heardOne = previousRandomVoice >= 1 && previousRandomVoice <= sets;
    const int drawn = Random::range(0, heardOne ? sets - 1 : sets);
    // With five sets and voice 3 heard last, a draw of 0, 1, 2 or 3 gives voice 4, 5, 1 or 2;
    // voice 3 again would take a 4.
    previousRandomVoice = ((heardOne ? previousRandomVoice : 0) + drawn) % sets + 1;
    PrefStore::SetInt("PrevVoice", previousRandomVoice);
    selectedSet = voiceSets[previousRandomVoice - 1];
}

const QList<AudioSource*>& SoundScript::selectedLines(_VOSound kind) const {
    if (kind == QELTO_CRASH)
        return selectedSet->crashSounds;
    return kind == QELTO_GENERAL ? selectedSet->generalSounds : selectedSet->bahotHardSounds;
}

void SoundScript::playLine(_VOSound kind) {
    const QList<AudioSource*>& lines = selectedLines(kind);
    int& next = nextLine(kind);
    lastLines[kind - QELTO_BAHOTHARD] = lines[next];
    lines[next]->play();
    // Three lines play as 0, 1, 2, 0. Each kind needs at least one line, since an empty list would
    // mean a division by zero.
    next = (next + 1) % int(lines.size());
}

Routine SoundScript::playCrashLine() {
    co_await Wait::seconds(crashLineDelay);
    // The selection is read after the wait, so a draw made meanwhile also changes who speaks this
    // line.
    playLine(QELTO_CRASH);
}

void SoundScript::duck() {
    // A line that starts while the volume is already down does not lengthen the second.
    if (std::exchange(slowDownVolume, true))
        return;
    engineSound->masterVolume = duckedVolume;
    slowDownVolumeCounter = 0;
}

void SoundScript::advanceVoiceTimers() {
    // The additions stand behind the flags, so a timer advances only while its flag calls for it.
    if (slowDownVolume && (slowDownVolumeCounter += Time::deltaTime()) > duckSeconds) {
        slowDownVolume = false;
        engineSound->masterVolume = normalVolume;
    }
    if (!generalSoundsOn && (generalSoundsCounter += Time::deltaTime()) > generalPauseSeconds) {
        generalSoundsOn = true;
        generalSoundsCounter = 0;
    }
}
