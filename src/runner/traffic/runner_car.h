#pragma once

#include "runner/control/body.h"
#include "runner/road/road_measures.h"

class Runner_SceneManager;

/// A vehicle of the pool: on the road, or parked out of sight.
struct Runner_Car {
    static constexpr QVector3D parkingSpot{0, 0, 10000};
    static constexpr float spawnDistance = 500;
    static constexpr float destroyZ = -30;
    static constexpr float farOncomingSpeed = 1.3F;
    /// How far two-way traffic may stray toward the middle.
    static constexpr float laneShift = 2;

    /// Parked.
    explicit Runner_Car(const VehicleTemplate& from);

    void Init(QVector3D slot, const Runner_SceneManager& run);
    /// One fixed step.
    void move(const Runner_SceneManager& run, float step);
    bool onRoad() const { return seen.active; }

    const VehicleTemplate* model;
    QVector3D position;
    /// Where the bike's triggers saw it last.
    QVector3D sweptFrom;
    /// Its speed factor: 1 stands on the road, more comes toward the bike.
    float speed = 1;
    /// What to draw. Cars move in fixed steps and the road in frames; this keeps pace with the road. Its yaw
    /// is 180 for oncoming traffic.
    Body seen;
};
