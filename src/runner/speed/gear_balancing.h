#pragma once

#include <vector>

/// One gear. Speeds are displayed speeds; the two factors are the seconds of a full ramp.
struct Gears {
    int gearNum = 0;
    float minimumGearSpeed = 0;
    float maximumGearSpeed = 0;
    float speedIncreaseFactor = 0;
    float speedDecreaseFactor = 0;
    float minimumGearRPM = 0;
    float maximumGearRPM = 0;
};

/// The gear table. A gear without a row has fixed fallback values.
struct GearBalancing {
    std::vector<Gears> listOfGears;

    float getMinimumSpeed(int gear) const { return row(gear).minimumGearSpeed; }
    float getMaximumSpeed(int gear) const { return row(gear).maximumGearSpeed; }
    float getTimeForSpeedIncrease(int gear) const { return row(gear).speedIncreaseFactor; }
    float getTimeForSpeedDecrease(int gear) const { return row(gear).speedDecreaseFactor; }
    float getMinRPMForGear(int gear) const { return row(gear).minimumGearRPM; }
    float getMaxRPMForGear(int gear) const { return row(gear).maximumGearRPM; }

    int maxGears() const;
    float getLowestSpeed() const;
    float getHighestSpeed() const;
    int getGearFromSpeed(float speed) const;
    /// Both scale the gear's ramp by the share of its band that lies above the speed.
    float getTimeWhenSpeedIncreasing(float speed) const;
    float getTimeWhenSpeedDecreasing(float speed) const;

private:
    Gears row(int gear) const;
};
