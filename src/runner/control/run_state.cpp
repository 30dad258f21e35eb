/*
 * Gives the shared fields their starting values; the full reset includes the one for each run and
 * adds the tuning and the god-mode flag, which a restart leaves alone.
 */
#include "runner/control/run_state.h"

void SharedRunState::resetRunState() {
    playerScore = 0;
    playerCollided = false;
    gameOver = false;
    playerCollidedXAngle = 0;
    nearMissCounter = 0;
    nearMissMultiplier = 1;
    totalGameTimeCounter = 0;
    totalTimeRemainingCounter = TotalGameTime;
}

void SharedRunState::resetAllState() {
    resetRunState();
    staticGodMode = false;
    leftRightMovementSpeed = 120;
    internalMaxSpeed = 60;
    bikeSpeedIncre = 0;
    boostStatus = false;
    trafficSpawnTime = 4;
}
