/*
 * Makes a legacy run harder as time passes and lets the starting values be tuned by hand.
 * GameBalancingUpdate() first advances the banner, then takes at most one due step of the ladder,
 * and takeStep() changes one shared value and requests the banner again. The speed limit and the
 * spawn time live in SharedRunState, the opponents' speed in this object. DebugGameBalancing()
 * changes the tuning values, and copies the starting ones into play only when the run is over.
 */
#include "runner/legacy/game_balancing.h"

#include "core/text/number_text.h"
#include "engine/game_time.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/sound/sound_script.h"

namespace {
// What each step raises: Speed, Traffic, Opponents, or Either of the last two.
constexpr std::string_view ladder = "SSTOSTSOSTSOSESOSOSE";
constexpr float bannerLength = 3;
} // namespace

void GameBalancing::GameBalancingUpdate() {
    updateBanner();
    // Step n falls due at n times intervalTimer: with 15, the first at 15 and the twentieth at
    // 300. The search runs from the top, so after a long gap the highest due step is taken first
    // and the lower ones follow on later calls.
    for (size_t step = ladder.size(); step > 0; --step) {
        if (!stepsTaken_[step - 1] &&
            SharedRunState::totalGameTimeCounter >= float(int(step) * intervalTimer)) {
            stepsTaken_[step - 1] = true;
            takeStep(ladder[step - 1]);
            return;
        }
    }
}

void GameBalancing::updateBanner() {
    if (!bannerDue_)
        return;
    // A counter of 0 marks the start of a banner, so the sound flag is raised then. A step taken
    // while the text is up sets the counter back and starts the full display time again.
    if (increaseShowTimeCounter == 0)
        runnerObj->soundScriptRef->bikeLoopInBetweenStart = true;
    increaseShowTimeCounter += Time::deltaTime();
    bannerDue_ = increaseShowTimeCounter <= bannerLength;
    speedIncreaseTextDisplay->setText("Speed Up");
    speedIncreaseTextDisplay->setVisible(bannerDue_);
}

// An 'E' step goes to the spawn time while that is below 4.5, and to the opponents after that.
// From the default 2.5, three 'T' steps of 0.5 give 4.0, so the first 'E' makes it 4.5 and the
// second raises opponentCarSpeed.
void GameBalancing::takeStep(char kind) {
    if (kind == 'S')
        SharedRunState::internalMaxSpeed += float(speedIncreVal);
    else if (kind == 'T' || (kind == 'E' && SharedRunState::trafficSpawnTime < 4.5F))
        SharedRunState::trafficSpawnTime += trafficSpawnTimeDecreVal;
    else
        opponentCarSpeed += opponentCarSpeedIncreVal;
    bannerDue_ = true;
    increaseShowTimeCounter = 0;
}

void GameBalancing::DebugGameBalancing(int id) {
    const int sign = id % 2 == 0 ? -1 : 1;
    // Id 5 is odd and 5 / 2 is 2, so it raises the interval by 1. Negative ids are caught first,
    // because -1 / 2 is 0 and would select the speed.
    switch (id < 0 ? -1 : id / 2) {
    case 0:
        speedInitVal += 5 * sign;
        break;
    case 1:
        trafficSpawnTimeInitVal += 0.5F * float(sign);
        break;
    case 2:
        intervalTimer += sign;
        break;
    case 3:
        opponentInitSpeedVal += 0.1F * float(sign);
        break;
    case 4:
        opponentCarSpeedIncreVal += 0.1F * float(sign);
        break;
    case 5:
        trafficSpawnTimeDecreVal += 0.1F * float(sign);
        break;
    case 6:
        speedIncreVal += sign;
        break;
    case 7:
        // The change is subtracted here, unlike in the other cases: id 14 adds 5 and id 15 takes 5
        // away.
        SharedRunState::leftRightMovementSpeed -= 5 * sign;
        break;
    default:
        break;
    }
    showReadOuts();
    // During a run, changed increments and a changed interval already count, but the starting
    // values wait until it has ended.
    if (!SharedRunState::gameOver)
        return;
    stepsTaken_.reset();
    bannerDue_ = false;
    speedIncreaseTextDisplay->setVisible(false);
    SharedRunState::internalMaxSpeed = float(speedInitVal);
    SharedRunState::trafficSpawnTime = trafficSpawnTimeInitVal;
    opponentCarSpeed = opponentInitSpeedVal;
}

void GameBalancing::showReadOuts() const {
    const std::pair<TextWidget*, QString> readOuts[] = {
        {speedTextDebug, QString::number(speedInitVal)},
        {speedIncreTextDebug, QString::number(speedIncreVal)},
        {intervalTextDebug, QString::number(intervalTimer)},
        {leftRightMovementText, QString::number(SharedRunState::leftRightMovementSpeed)},
        {trafficSpawnTimeTextDebug, twoDecimals(trafficSpawnTimeInitVal)},
        {opponentCarSpeedTextDebug, twoDecimals(opponentInitSpeedVal)},
        {trafficSpawnTimeDecreTextDebug, twoDecimals(trafficSpawnTimeDecreVal)},
        {opponentCarSpeedIncreintervalTextDebug, twoDecimals(opponentCarSpeedIncreVal)},
    };
    for (const auto& [widget, text] : readOuts) {
        // The read-outs are optional in the scene, so a missing one is passed over.
        if (widget)
            widget->setText(text);
    }
}

#include "moc_game_balancing.cpp"
