#include "runner/tuning/passage.h"

#include "runner/traffic/runner_car.h"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace {

// The road between the barricades in cells. A rider gets one cell sideways for each unit along it, which is
// well within what an arrow key gives at top speed.
constexpr float cell = 0.1F;
constexpr float clearance = 0.3F;
constexpr float halfRoad = Road::barricadeFace - Road::bikeWidth / 2 - clearance;
constexpr size_t cells = size_t(2 * halfRoad / cell);
using Row = std::bitset<cells>;

constexpr VehicleTemplate largest{"Bus", VehicleKind::Bus, 0};

struct Obstacle {
    Row covered;
    float near;
    float far;
};

Row cellsBetween(float left, float right) {
    const auto index = [](float x) { return size_t(std::clamp((x + halfRoad) / cell, 0.0F, float(cells))); };
    return (~Row() << index(left)) & ~(~Row() << index(right + cell));
}

Obstacle obstacle(CarSlot slot, bool twoWay) {
    const float halfWidth = (largest.width() + Road::bikeWidth) / 2 + clearance;
    float halfLength = (largest.length() + Road::bikeLength) / 2;
    float strayed = slot.x;
    if (twoWay && slot.x > 0) {
        strayed -= Runner_Car::laneShift;
    } else if (twoWay) {
        // Measured in road ridden: oncoming traffic closes fast from afar, and slowly over the last stretch.
        constexpr float slowStretch = 150;
        constexpr float slowFactor = 0.7F;
        strayed += Runner_Car::laneShift;
        slot.z = (Runner_Car::spawnDistance + slot.z - slowStretch) / Runner_Car::farOncomingSpeed +
                 slowStretch / slowFactor - Runner_Car::spawnDistance;
        halfLength /= slowFactor;
    }
    return {cellsBetween(std::min(slot.x, strayed) - halfWidth, std::max(slot.x, strayed) + halfWidth),
            slot.z - halfLength, slot.z + halfLength};
}

bool hasLine(const TrafficPattern& pattern, bool twoWay) {
    std::vector<Obstacle> obstacles;
    for (const CarSlot slot : pattern.cars)
        obstacles.push_back(obstacle(slot, twoWay));
    const int first = int(std::ranges::min(obstacles, {}, &Obstacle::near).near);
    const int last = int(std::ranges::max(obstacles, {}, &Obstacle::far).far);

    Row reachable = ~Row();
    for (int z = first; z <= last; ++z) {
        reachable |= reachable << 1 | reachable >> 1;
        for (const Obstacle& car : obstacles) {
            if (car.near <= float(z) && float(z) <= car.far)
                reachable &= ~car.covered;
        }
    }
    return reachable.any();
}

} // namespace

bool canBePassed(const TrafficPattern& pattern) {
    return pattern.cars.empty() || (hasLine(pattern, false) && hasLine(pattern, true));
}
