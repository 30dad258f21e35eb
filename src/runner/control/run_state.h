#pragma once

/// What all of the runner's scripts share, as static fields of Runner_SceneManager. It belongs to the live
/// controller.
struct SharedRunState {
    static constexpr float TotalGameTime = 45;

    static inline float playerScore = 0;
    /// The run has stopped, by a crash or a time-out.
    static inline bool playerCollided = false;
    static inline bool gameOver = false;
    static inline float playerCollidedXAngle = 0;
    static inline int nearMissCounter = 0;
    static inline int nearMissMultiplier = 1;
    /// The run's age and its clock, in seconds.
    static inline float totalGameTimeCounter = 0;
    static inline float totalTimeRemainingCounter = TotalGameTime;
    static inline bool staticGodMode = false;
    static inline int leftRightMovementSpeed = 120;

    // The legacy mode
    static inline float internalMaxSpeed = 60;
    static inline float bikeSpeedIncre = 0;
    static inline bool boostStatus = false;
    static inline float trafficSpawnTime = 4;

protected:
    /// What each run starts from: at the wake of a controller and before every restart.
    static void resetRunState();
    /// Everything, as when the process starts; the tuning of the legacy mode outlasts every later wake.
    static void resetAllState();
};
