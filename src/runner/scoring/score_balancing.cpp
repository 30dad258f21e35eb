/*
 * Looks up points, waits and near-miss seconds by scanning tables in order: the first match wins,
 * so row order decides where two bands share a bound, and 0 stands for no match.
 */
#include "runner/scoring/score_balancing.h"

#include <algorithm>

float ScoreBalancing::getTimeForScoreAdd(float speed) const {
    for (const ScoreSpeedCalculator& band : listOfSocreSpeedCalculator) {
        if (band.minimumSpeed <= speed && speed <= band.maximumSpeed)
            return band.scoreToAdd;
    }
    return 0;
}

float ScoreBalancing::getScoreToAdd(float speed) const {
    for (const ScoreSpeedCalculator& band : listOfSocreSpeedCalculator) {
        // Compared by address, so the loop variable must stay a reference.
        const bool last = &band == &listOfSocreSpeedCalculator.back();
        if (band.minimumSpeed <= speed && (last || speed <= band.maximumSpeed))
            return band.kilometerToAdd;
    }
    return 0;
}

float ScoreBalancing::getTimeToAdd(int gearNum) const {
    const auto found = std::ranges::find(listOfGearTimeAdder, gearNum, &GearTimeAdder::gearNum);
    return found == listOfGearTimeAdder.end() ? 0 : found->timeToAdd;
}
