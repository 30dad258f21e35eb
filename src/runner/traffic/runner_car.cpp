/*
 * Takes a pooled car through its life: parked when built, placed far ahead by Init, carried toward
 * the bike by move, and parked again once it is behind destroyZ.
 */
#include "runner/traffic/runner_car.h"

#include "engine/random.h"
#include "runner/control/runner_scene_manager.h"

// The car keeps a pointer to its template, which must therefore outlive it and stay in place.
Runner_Car::Runner_Car(const VehicleTemplate& from) : model(&from) {
    Runner_SceneManager::DestroyCar(*this);
}

void Runner_Car::Init(QVector3D slot, const Runner_SceneManager& run) {
    const bool oncoming = run.twoWayTrafficOn && slot.x() <= 0;
    speed = oncoming ? run.opponentCarSpeedWithMe : run.opponentCarSpeed;
    if (run.twoWayTrafficOn && Random::range(0, 4) == 0)
        slot[0] += oncoming ? laneShift : -laneShift;
    // sweptFrom moves along with the position, or the bike's triggers would see the car sweep in
    // from its parking spot.
    position = sweptFrom = slot + QVector3D(0, 0, spawnDistance);
    seen = {{position, {0, oncoming ? 180.0F : 0, 0}}};
}

void Runner_Car::move(const Runner_SceneManager& run, float step) {
    if (!onRoad())
        return;
    if (run.twoWayTrafficOn && position.x() < 0)
        speed = position.z() > run.opponentCarDistanceWithMe ? farOncomingSpeed : run.opponentCarSpeedWithMe;
    // The road's advance in this step, scaled by the car's factor: at a run speed of 100, a step
    // of 0.02 and a factor of 1.3 the car comes 2.6 closer.
    position[2] -= run.speed * step * speed;
    if (position.z() < destroyZ)
        Runner_SceneManager::DestroyCar(*this);
}
