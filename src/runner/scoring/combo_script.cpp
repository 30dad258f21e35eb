/*
 * Takes each frame's time off the shared clock while the game timer runs, then turns the near-miss
 * count into a multiplier, its colour and a fill bar. The multiplier is left in SharedRunState,
 * where the legacy near-miss bonus reads it.
 */
#include "runner/scoring/combo_script.h"

#include "engine/game_time.h"
#include "runner/control/runner_scene_manager.h"

namespace {
// The near misses at which 1X to 5X begin.
constexpr std::array<int, 5> comboStart{0, 4, 12, 28, 60};
} // namespace

void ComboScript::BumpAnim() const {
    if (!timeCounterAnimator->isPlaying("NearMissAnimation"))
        timeCounterAnimator->play("NearMissAnimation");
}

void ComboScript::Update() {
    float& clock = SharedRunState::totalTimeRemainingCounter;
    if (runnerObj->startGameTimer)
        clock -= Time::deltaTime();
    timeCounterText->setText(
        QString::number(int(runnerObj->startGameTimer ? clock : SharedRunState::TotalGameTime)));

    const int count = SharedRunState::nearMissCounter;
    // A count of 6 finds 12 at index 2, so the multiplier is 2 and the fill is (6 - 4) / (12 - 4)
    // = 0.25. From 60 on nothing is found, and the bar stays full.
    const auto next = std::ranges::upper_bound(comboStart, count);
    const int multiplier = int(next - comboStart.begin());
    SharedRunState::nearMissMultiplier = multiplier;
    multiplierText->setText(QString::number(multiplier) + 'X');
    fillObject->setColor(
        std::array{redColor, greenColor, blueColor, orangeColor, orangeColor}[multiplier - 1]);
    fillObject->setFillAmount(next == comboStart.end() ? 1
                                                       : float(count - next[-1]) / float(*next - next[-1]));
}

#include "moc_combo_script.cpp"
