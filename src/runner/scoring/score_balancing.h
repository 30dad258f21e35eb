#pragma once

#include <vector>

/// A band of displayed speeds.
struct ScoreSpeedCalculator {
    float minimumSpeed = 0;
    float maximumSpeed = 0;
    /// Points for each addition.
    float kilometerToAdd = 0;
    /// Seconds between two additions.
    float scoreToAdd = 0;
};

/// The seconds that a near miss earns in a gear.
struct GearTimeAdder {
    int gearNum = 0;
    float timeToAdd = 0;
};

struct ScoreBalancing {
    std::vector<ScoreSpeedCalculator> listOfSocreSpeedCalculator;
    std::vector<GearTimeAdder> listOfGearTimeAdder;

    float getTimeForScoreAdd(float speed) const;
    /// The last band has no upper bound.
    float getScoreToAdd(float speed) const;
    float getTimeToAdd(int gearNum) const;
};
