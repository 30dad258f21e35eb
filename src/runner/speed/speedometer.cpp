/*
 * Turns the run's world speed into the read-outs, the gear, the meter and the bike's vibration,
 * once a frame while a game is under way. In the legacy mode it first computes that speed itself;
 * otherwise it takes the speed as it finds it. showSpeed has to run before either gear method,
 * since both work from the toDisplaySpeed it stores.
 */
#include "runner/speed/speedometer.h"

#include "engine/game_time.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/rider/runner_player.h"

#include <cmath>

namespace {
// The legacy mode's gears are only shown: each ends at one of these displayed speeds.
constexpr std::array<float, 6> gearRatio{116, 148, 190, 237, 289, 346};
constexpr float speedChangeInterval = 6;
} // namespace

void speedometerScript::Start() {
    gearText->setText("N");
}

void speedometerScript::Reset() {
    curSpeedTimer = 0;
    toDisplaySpeed = 0;
    runnerSceneObj->speed = 0;
    runnerSceneObj->playerObj->Reset();
}

void speedometerScript::Update() {
    if (!runnerSceneObj->gameStarted())
        return;
    if (runnerSceneObj->legacyMode()) {
        rampLegacySpeed();
        showSpeed();
        showLegacyGears();
    } else {
        showSpeed();
        showGears();
    }
}

void speedometerScript::showSpeed() {
    toDisplaySpeed = runnerSceneObj->displayedSpeed();
    hud_speedText->setText(QString::number(qRound(toDisplaySpeed)));
    if (speedText)
        speedText->setText(hud_speedText->text());
}

void speedometerScript::showGears() {
    const Runner_SceneManager& run = *runnerSceneObj;
    setSpeedTextY(run.wheelieOn ? 0.013F : -0.003F);
    if (toDisplaySpeed >= 200)
        run.playerObj->playSuperVibrationBikeAnimtion();
    else if (toDisplaySpeed > 115)
        run.playerObj->playVibrationBikeAnimation();
    else
        run.playerObj->playNormalBikeAnimation();
    gearText->setText(QString::number(run.cur_gear));
    // At the gear's maximum speed the meter reaches its full mark of 0.83; at half of it, 0.415.
    FillMeterImg->setFillAmount(toDisplaySpeed / run.gearBalancingObj.getMaximumSpeed(run.cur_gear) * 0.83F);
}

void speedometerScript::rampLegacySpeed() {
    Runner_SceneManager& run = *runnerSceneObj;
    if (curSpeedTimer >= 1 && SharedRunState::gameOver)
        return;
    // The timer is a share of the ramp, not seconds: after 3 of the 6 seconds it is 0.5, and the
    // speed is halfway between the limits, plus bikeSpeedIncre.
    curSpeedTimer = std::min(1.0F, curSpeedTimer + Time::deltaTime() / speedChangeInterval);
    run.speed = std::lerp(run.internalMinSpeed, SharedRunState::internalMaxSpeed, curSpeedTimer) +
                SharedRunState::bikeSpeedIncre;
}

void speedometerScript::showLegacyGears() {
    runnerSceneObj->playerObj->playAnimUpdater();
    // Picks the first gear that ends above the speed: 150 lies below 190, so gear 3 is shown.
    // Beyond 346 the last gear stays.
    const auto above = std::min(std::ranges::upper_bound(gearRatio, toDisplaySpeed), gearRatio.end() - 1);
    gearText->setText(QString::number(1 + (above - gearRatio.begin())));
    // The meter shows the speed as a share of that gear's end: 150 / 190 is about 0.79.
    const auto top = std::ranges::lower_bound(gearRatio, toDisplaySpeed);
    FillMeterImg->setFillAmount(top == gearRatio.end() ? 1 : toDisplaySpeed / *top);
}

#include "moc_speedometer.cpp"
