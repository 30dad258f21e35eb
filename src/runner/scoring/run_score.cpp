/*
 * Adds points to a run for riding, for wheelies and for scissors, which are near misses on both
 * sides within two seconds. BikeNearMissScript sets the scissor marks; CheckForScissor ages them,
 * pays for a pair and runs the banner, and resetScissors clears it all.
 */
#include "runner/control/runner_scene_manager.h"

#include "core/fsm/game_fsm.h"
#include "core/text/number_text.h"
#include "engine/game_time.h"
#include "runner/sound/sound_script.h"

#include <cmath>

namespace {
constexpr float scissorWindow = 2;
constexpr float scissorPoints = 20;
constexpr float bannerLength = 2;
constexpr float bannerCaptureAt = 0.5F;
} // namespace

void Runner_SceneManager::AddScoreOnKMs() {
    if (wheelieOn) {
        // The multiplier scales the speed before the lookup, so it decides the band rather than
        // multiplying the points. A wheelie pays on every call, without the wait used below.
        playerScore += scoreBalancingObj.getScoreToAdd(wheelieMultiplier * displayedSpeed());
        addingKMsOnTime = 0;
    } else if (addingKMsOnTime >= scoreBalancingObj.getTimeForScoreAdd(displayedSpeed())) {
        playerScore += scoreBalancingObj.getScoreToAdd(displayedSpeed());
        addingKMsOnTime = 0;
    } else {
        addingKMsOnTime += Time::deltaTime();
    }
}

QString Runner_SceneManager::AddTimeOnNearMiss() {
    const float seconds = scoreBalancingObj.getTimeToAdd(cur_gear);
    totalTimeRemainingCounter += seconds;
    return decimalText(seconds);
}

qint64 Runner_SceneManager::finalHundredths() {
    // Rounded, not truncated, so a float score just under 0.29 still gives 29.
    return std::llrint(double(playerScore) * 100);
}

double Runner_SceneManager::getBestScore() {
    return CGameFSM::S_FSM->m_EventUserProfile.HighestScore.toDouble();
}

void Runner_SceneManager::CheckForScissor() {
    // The left mark is aged before the two are compared, so marks set in the same frame still
    // differ and pair.
    checkScissorSide(leftScissor, rightScissor);
    checkScissorSide(rightScissor, leftScissor);
    if (!showScissorEffect)
        return;
    showScissorEffectTimer += Time::deltaTime();
    // Hiding the banner leaves this flag set, so later banners take no picture until
    // resetScissors.
    if (showScissorEffectTimer >= bannerCaptureAt && !std::exchange(doOnceTakeScreenShot, true))
        takeScreenShotInGame();
    if (showScissorEffectTimer > bannerLength)
        hideScissorBanner();
}

void Runner_SceneManager::checkScissorSide(ScissorMark& side, const ScissorMark& other) {
    if (!side.waiting)
        return;
    side.age += Time::deltaTime();
    if (side.age >= scissorWindow) {
        side = {};
    } else if (other.waiting && side.age > other.age) {
        // Only the older mark is used up: the newer one may pair again.
        side = {};
        // A pair made while the banner is up still earns its points and count, but neither repeats
        // the voice nor lengthens the banner.
        if (!std::exchange(showScissorEffect, true)) {
            scissorObj->setVisible(true);
            soundScriptRef->PlayVO(SoundScript::QELTO_BAHOTHARD);
        }
        scissorCountText->setText(QString::number(++totalScissorCounter));
        playerScore += scissorPoints;
    }
}

void Runner_SceneManager::hideScissorBanner() {
    showScissorEffect = false;
    showScissorEffectTimer = 0;
    scissorObj->setVisible(false);
}

void Runner_SceneManager::resetScissors() {
    leftScissor = rightScissor = {};
    totalScissorCounter = 0;
    scissorCountText->setText("0");
    doOnceTakeScreenShot = false;
    hideScissorBanner();
}
