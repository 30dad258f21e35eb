/*
 * A vehicle that enters a side's trigger marks that side for the scissor check, raises the shared
 * near-miss count, charges the wheelie, adds seconds to the clock and shows them in the next of
 * six popups. Update then runs what follows: a voice line after a short delay, one bump of the
 * clock's animation for a popup that lives long enough, and the popup's end. A collision hides the
 * popups and takes the ring back to its first slot.
 */
#include "runner/scoring/near_miss.h"

#include "engine/game_time.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/scoring/combo_script.h"
#include "runner/scoring/wheelie.h"
#include "runner/sound/sound_script.h"

namespace {
constexpr float voiceDelay = 0.1F;
constexpr float clockBumpAt = 0.7F;
constexpr float popupLife = 1;
// The legacy mode's bonus in seconds, by multiplier.
constexpr std::array<int, 5> legacyBonus{2, 3, 4, 5, 5};
} // namespace

bool isVehicle(const QString& name) {
    return name.contains(u"Car") || name.contains(u"Bus") || name.contains(u"Truck");
}

void BikeNearMissScript::Awake() {
    if (nearMissText.size() < numNearMissObjects)
        throw SceneError("each side of the bike needs six near-miss texts");
    for (int slot = 0; slot < numNearMissObjects; ++slot)
        setPopupShown(slot, false);
}

void BikeNearMissScript::OnTriggerEnter(const QString& name) {
    if (!isVehicle(name))
        return;
    (side_ == Side::Left ? runnerObj->leftScissor : runnerObj->rightScissor) = {true, 0};
    ++SharedRunState::nearMissCounter;
    if (!SharedRunState::playerCollided)
        runnerObj->soundScriptRef->playNearMissSound();
    // A further near miss within the 0.1 s delay does not restart it, so a quick pair asks for one
    // voice line.
    if (!std::exchange(playNearMiss, true))
        playNearMissCounter = 0;
    runnerObj->wheelieScriptRef->UpdateWheelieCounter();

    nearMissText[counter]->setText('+' + addTimeBonus() + 's');
    // A popup that is still in use starts its clip again.
    setPopupShown(counter, false);
    setPopupShown(counter, true);
    counter = (counter + 1) % numNearMissObjects;
}

QString BikeNearMissScript::addTimeBonus() const {
    if (!runnerObj->legacyMode())
        return runnerObj->AddTimeOnNearMiss();
    // ComboScript stores the multiplier in its own update, so a near miss that reaches a new step
    // is still paid at the old one: the fourth earns 2 s, not 3.
    const int seconds = legacyBonus[SharedRunState::nearMissMultiplier - 1];
    SharedRunState::totalTimeRemainingCounter += float(seconds);
    return QString::number(seconds);
}

void BikeNearMissScript::setPopupShown(int slot, bool shown) {
    // Hiding and showing both give the slot a fresh record, with age 0 and no bump done, so a
    // reused popup gets its full second.
    popups_[slot] = {.showing = shown};
    nearMissText[slot]->parentItem()->setVisible(shown);
}

void BikeNearMissScript::Update() {
    const bool stopped = SharedRunState::playerCollided;
    if (stopped)
        counter = 0;
    if (playNearMiss) {
        playNearMissCounter += Time::deltaTime();
        playNearMiss = playNearMissCounter <= voiceDelay;
        if (!playNearMiss && !stopped)
            runnerObj->soundScriptRef->PlayVO(SoundScript::QELTO_GENERAL);
    }
    for (int slot = 0; slot < numNearMissObjects; ++slot) {
        Popup& popup = popups_[slot];
        if (!popup.showing)
            continue;
        popup.age += Time::deltaTime();
        // The exchange comes last in the test, so the flag is set just when the bump really
        // happens.
        if (!stopped && popup.age > clockBumpAt && !std::exchange(popup.bumpedClock, true))
            runnerObj->comboObj->BumpAnim();
        if (stopped || popup.age >= popupLife)
            setPopupShown(slot, false);
    }
}

#include "moc_near_miss.cpp"
