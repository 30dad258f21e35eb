#pragma once

#include <QString>

#include <vector>

/// Where a pattern puts a car: across the road, and beyond the pattern's start.
struct CarSlot {
    float x = 0;
    float z = 0;
};

struct TrafficPattern {
    QString name;
    std::vector<CarSlot> cars;
};

enum class levelTypes { VeryEasy, Easy, Medium, Hard };

struct SpawnList {
    std::vector<TrafficPattern> veryEasyList;
    std::vector<TrafficPattern> easyList;
    std::vector<TrafficPattern> mediumList;
    std::vector<TrafficPattern> hardList;

    const std::vector<TrafficPattern>& of(levelTypes level) const;
};

struct stages {
    int StageNumber = 0;
    /// The run time after which the next stage starts.
    float MinimumTimeRequired = 0;
    std::vector<levelTypes> listOfLevels;
    std::vector<float> speedVariationList;
    std::vector<float> spawnTimeList;

    /// The seconds until the next pattern, at a world speed.
    float getSpawnTimeAccordingToSpeed(float speed) const;
};

struct LevelBalancing {
    std::vector<stages> listOfStages;
    int delayTimeBeforeSpawn = 10;
};
