#pragma once

#include "driver/autopilot.h"
#include "runner/control/runner_scene_manager.h"
#include "support/journey.h"

#include <gmock/gmock.h>

/// A run outside the event region, where nothing is posted.
class Ride : public Journey {
protected:
    static constexpr int second = 60;

    static Runner_SceneManager& runner() { return *Runner_SceneManager::get; }
    static float& clock() { return SharedRunState::totalTimeRemainingCounter; }
    static float bikeX() { return runner().playerRef.position.x(); }
    QJsonValue seen(const char* key) { return run("look")["run"].toObject().value(key); }
    void frames(int count) { driver().step(count); }

    void openLobby(const QStringList& options = {}) {
        reachLobby(QStringList{"--sim", "", "--seed", "7"} + options);
    }

    /// From the lobby to the end of the countdown.
    void play() {
        tap("Playclick");
        tap("OnTouchtostart");
        waitUntil([] { return runner().startGameTimer; }, "the end of the countdown");
    }

    void start(const QStringList& options = {}) {
        openLobby(options);
        play();
    }

    /// Puts a car just ahead, with that much room between it and the bike: negative on the left, 0 for a hit.
    void placeCar(float room) {
        Runner_Car& car = *std::ranges::find_if(runner().carsList, [](auto& each) { return !each.onRoad(); });
        const float touching = (car.model->width() + Road::bikeWidth) / 2;
        const float x = bikeX() + (room == 0 ? 0 : room + std::copysign(touching, room));
        car.Init({x, 0, car.model->length() / 2 + 2 - Runner_Car::spawnDistance}, runner());
    }

    void nearMiss(float side) {
        const int before = SharedRunState::nearMissCounter;
        placeCar(side * 0.5F);
        waitUntil([&] { return SharedRunState::nearMissCounter > before; }, "a near miss");
    }

    void crash() {
        placeCar(0);
        waitUntil([] { return SharedRunState::gameOver; }, "the game over");
    }

    void restart() {
        tap("OnRestartClicked");
        waitUntil([] { return runner().startTimer; }, "the next countdown");
    }
};
