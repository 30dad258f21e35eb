/*
 * Answers questions about gears by scanning the table: a gear's row, the extreme speeds, the gear
 * for a speed, and how much of a ramp remains. The first match wins, so row order decides where
 * two bands meet.
 */
#include "runner/speed/gear_balancing.h"

#include <algorithm>

namespace {

// Its band has no width, so shareAbove gives 0 for it.
constexpr Gears missingGear{0, 50, 50, 0.4F, 0.4F, 1500, 6600};
constexpr float idleSpeed = 20;

float shareAbove(const Gears& gear, float speed) {
    const float band = gear.maximumGearSpeed - gear.minimumGearSpeed;
    return band > 0 ? (gear.maximumGearSpeed - speed) / band : 0;
}

} // namespace

Gears GearBalancing::row(int gear) const {
    const auto found = std::ranges::find(listOfGears, gear, &Gears::gearNum);
    return found == listOfGears.end() ? missingGear : *found;
}

int GearBalancing::maxGears() const {
    return listOfGears.empty() ? 0 : std::ranges::max(listOfGears, {}, &Gears::gearNum).gearNum;
}

float GearBalancing::getLowestSpeed() const {
    // Starting from the idle speed keeps the result at 20 or below, and gives an empty table an
    // answer.
    float lowest = idleSpeed;
    for (const Gears& gear : listOfGears)
        lowest = std::min(lowest, gear.minimumGearSpeed);
    return lowest;
}

float GearBalancing::getHighestSpeed() const {
    float highest = idleSpeed;
    for (const Gears& gear : listOfGears)
        highest = std::max(highest, gear.maximumGearSpeed);
    return highest;
}

int GearBalancing::getGearFromSpeed(float speed) const {
    for (const Gears& gear : listOfGears) {
        if (gear.minimumGearSpeed <= speed && speed <= gear.maximumGearSpeed)
            return gear.gearNum;
    }
    // A speed in no band, whether in a gap or past the top, counts as gear 1.
    return 1;
}

float GearBalancing::getTimeWhenSpeedIncreasing(float speed) const {
    const Gears gear = row(getGearFromSpeed(speed));
    // In a band of 40 to 80 with a factor of 2 s, a speed of 60 leaves half the band, so 1 s.
    return shareAbove(gear, speed) * gear.speedIncreaseFactor;
}

float GearBalancing::getTimeWhenSpeedDecreasing(float speed) const {
    const Gears gear = row(getGearFromSpeed(speed));
    return shareAbove(gear, speed) * gear.speedDecreaseFactor;
}
