/*
 * Poses the throttle hand and wrist and chooses the bike's clip. A ramp starts with
 * AssignCurWristAndHand, which stores the present pose; the update methods then blend from that
 * pose by t, so calls do not add up. Two flags remember which clips have been started, so the
 * updaters can be called repeatedly without starting them again.
 */
#include "runner/rider/runner_player.h"

namespace {
const QString standing = QStringLiteral("IDLE");
const QString bike_idle = QStringLiteral("Bike_Idle");
const QString bike_vibration = QStringLiteral("Bike_Vibration_1");
const QString bike_vibration2 = QStringLiteral("Bike_Vibration_Super");
} // namespace

void Runner_Player::AssignCurWristAndHand() {
    curHandPos = handObj.position;
    curWristRot = wristObj.euler;
}

// At t 0.5 a hand that started at rest has y 2.166 - 0.0489 / 2 = 2.14155. t is not clamped here,
// so the caller keeps it within 0 to 1.
void Runner_Player::updateHandSpeedIncAnim(float t) {
    handObj.position = curHandPos + (lastHandPos - curHandPos) * t;
}

void Runner_Player::updateWristSpeedIncAnim(float t) {
    wristObj.euler = curWristRot + (lastWristRot - curWristRot) * t;
}

void Runner_Player::updateHandSpeedDecAnim(float t) {
    handObj.position = curHandPos + (initHandPos - curHandPos) * t;
}

void Runner_Player::updateWristSpeedDecAnim(float t) {
    wristObj.euler = curWristRot + (initWristRot - curWristRot) * t;
}

void Runner_Player::updateHandAndWrist(bool increasing, float t) {
    if (increasing) {
        updateHandSpeedIncAnim(t);
        updateWristSpeedIncAnim(t);
    } else {
        updateHandSpeedDecAnim(t);
        updateWristSpeedDecAnim(t);
    }
}

void Runner_Player::playUnlessCurrent(const QString& clip) const {
    if (bikeAnimator->currentClip() != clip)
        bikeAnimator->play(clip);
}

void Runner_Player::playNormalBikeAnimation() const {
    playUnlessCurrent(standing);
}

void Runner_Player::playVibrationBikeAnimation() const {
    playUnlessCurrent(bike_vibration);
}

void Runner_Player::playSuperVibrationBikeAnimtion() const {
    playUnlessCurrent(bike_vibration2);
}

void Runner_Player::playAnimUpdater() {
    if (!std::exchange(playOnceVibration, true))
        bikeAnimator->play(bike_vibration);
}

void Runner_Player::playAnimUpdater2() {
    if (!std::exchange(playingSuperAnim, true))
        bikeAnimator->play(bike_vibration2);
}

// Falls back to the clip that playOnceVibration stands for, and does nothing unless the super clip
// was started through playAnimUpdater2.
void Runner_Player::disableSuperAnimation() {
    if (std::exchange(playingSuperAnim, false))
        bikeAnimator->play(playOnceVibration ? bike_vibration : standing);
}

// Shares its flag with playAnimUpdater: whichever runs first after Reset plays its clip.
void Runner_Player::disableAnimator() {
    if (!std::exchange(playOnceVibration, true))
        bikeAnimator->play(bike_idle);
}

void Runner_Player::Reset() {
    playOnceVibration = false;
    bikeAnimator->play(standing);
}
