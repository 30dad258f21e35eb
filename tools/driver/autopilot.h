#pragma once

#include <random>
#include <vector>

class Driver;

/// Rides the live run as a player would: it looks at the road, tilts the phone and holds the screen.
class Autopilot {
public:
    struct Style {
        /// The room that it wants between the bike and a vehicle.
        float margin;
        /// How much a near miss is worth to it.
        float appetite;
        /// How far its hand strays from the line that it means to ride.
        float shake;
        bool wheelies;
    };
    /// Gives every vehicle a wide berth, and so runs out of time.
    static constexpr Style timid{1.9F, 0, 0.3F, false};
    /// Takes the near misses that are on its way, with a human's unsteady hand.
    static constexpr Style careful{0.55F, 3, 0.55F, true};
    /// Goes for every gap, and pays for it.
    static constexpr Style reckless{0.25F, 12, 0.6F, true};
    /// For measurements that must not end in a crash.
    static constexpr Style flawless{0.6F, 3, 0, false};

    /// The seed is that of its hand alone; it draws nothing from the game's chance.
    Autopilot(Driver& driver, Style style, unsigned seed = 1)
        : driver_(driver), style_(style), chance_(seed) {}
    ~Autopilot();

    /// Goes from any screen straight to the countdown of a new run.
    static void startRun();

    /// Sets the input for the next frame.
    void steer();
    /// Steers and steps until the run stops or the frames are used up. False when it has stopped.
    bool ride(int frames);

private:
    void plan();
    void weighTraffic();

    Driver& driver_;
    Style style_;
    std::mt19937 chance_;
    /// For each coming moment, the cost of each place across the road.
    std::vector<float> cost_;
    float aim_ = 0;
    float stray_ = 0;
    float strayTarget_ = 0;
    float nextVehicleIn_ = 0;
    int frames_ = 0;
};
