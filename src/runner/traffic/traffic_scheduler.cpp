/*
 * Decides when traffic appears and which cars carry it. After an opening delay, scheduleTraffic
 * works through the stages by run time, and loadNextLevel cycles through a stage's levels, placing
 * one random pattern at a time. The cars come from a fixed pool used as a ring, so none are
 * created during a run. A null curStageObj means that no stage has begun, which is how
 * resetTraffic brings the delay back.
 */
#include "runner/control/runner_scene_manager.h"

#include "core/text/number_text.h"
#include "engine/game_time.h"
#include "engine/random.h"

namespace {
constexpr float wheelieInterval = 3;
} // namespace

void Runner_SceneManager::buildCarPool() {
    for (int copy = 0; copy < 2; ++copy) {
        for (const VehicleTemplate& model : vehicleTemplates)
            carsList.emplace_back(model);
    }
}

void Runner_SceneManager::resetTraffic() {
    curStageObj = nullptr;
    curr_stage = 0;
    for (Runner_Car& car : carsList)
        DestroyCar(car);
}

void Runner_SceneManager::DestroyCar(Runner_Car& car) {
    car.position = car.sweptFrom = Runner_Car::parkingSpot;
    // This replaces the whole body, its active flag included, so the flag must be cleared
    // afterwards.
    car.seen = {{car.position, {}}};
    car.seen.active = false;
}

void Runner_SceneManager::SpawnUpdateLogic() {
    if (legacyMode())
        AddScore();
    else
        scheduleTraffic();
    playerScoreText->setText(twoDecimals(double(finalHundredths()) / 100));
}

void Runner_SceneManager::scheduleTraffic() {
    if (!curStageObj) {
        if (totalGameTimeCounter <= float(levelBalancingObj.delayTimeBeforeSpawn))
            return;
        loadStage(1);
    }
    curr_levelSpawnTime += Time::deltaTime();
    // Stages count from 1, so curr_stage equals the list's size in the last one, which then goes
    // on repeating its levels. A new stage places its first pattern at once, without waiting for
    // the spawn time.
    if (totalGameTimeCounter > curStageObj->MinimumTimeRequired &&
        curr_stage < std::ssize(levelBalancingObj.listOfStages))
        loadStage(curr_stage + 1);
    else if (curr_levelSpawnTime >= reqd_levelSpawnTime)
        loadNextLevel();
}

void Runner_SceneManager::loadStage(int stageNumber) {
    const std::vector<stages>& all = levelBalancingObj.listOfStages;
    // curStageObj points into the list, which must not change during a run. An unknown number
    // leaves the pointer as it was, so stage 1 has to exist.
    if (const auto found = std::ranges::find(all, stageNumber, &stages::StageNumber); found != all.end())
        curStageObj = &*found;
    curr_stage = stageNumber;
    curr_LevelNum = 0;
    loadNextLevel();
}

// A wheelie swaps in a very easy pattern and a fixed wait of 3 seconds, yet the stage's level
// counter still moves on.
void Runner_SceneManager::loadNextLevel() {
    const auto& patterns =
        spawnListScriptRef.of(wheelieOn ? levelTypes::VeryEasy : curStageObj->listOfLevels[curr_LevelNum]);
    if (!patterns.empty()) {
        for (const CarSlot slot : patterns[size_t(Random::range(0, int(patterns.size())))].cars) {
            // The ring hands out the car placed longest ago, even if it is still on the road, so
            // the pool must be large enough for the traffic in view.
            carsList[currentCarLoadCounter].Init({slot.x, 0, slot.z}, *this);
            currentCarLoadCounter = (currentCarLoadCounter + 1) % carsList.size();
        }
    }
    reqd_levelSpawnTime = wheelieOn ? wheelieInterval : curStageObj->getSpawnTimeAccordingToSpeed(speed);
    curr_LevelNum = (curr_LevelNum + 1) % curStageObj->listOfLevels.size();
    curr_levelSpawnTime = 0;
}
