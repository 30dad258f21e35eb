/*
 * Checks that traffic spawns on schedule, that oncoming cars close at the right pace, and that the
 * road stays unbroken through zones and restarts. Tests replace the runner's spawn lists, stages,
 * gear table or zone order with small ones whose outcome can be counted, then advance frame by
 * frame. Cars come from the runner's fixed carsList: those in use are picked out with onRoad(),
 * the others wait at parkingSpot.
 */
#include "ride.h"

#include "runner/road/level_manager.h"
#include "runner/sound/sound_script.h"

namespace {

// The pointers lead into the runner's own list and follow its order, not the cars' distance.
std::vector<const Runner_Car*> carsOnRoad() {
    std::vector<const Runner_Car*> cars;
    for (const Runner_Car& car : Runner_SceneManager::get->carsList) {
        if (car.onRoad())
            cars.push_back(&car);
    }
    return cars;
}

/// Holds the bike at a speed for one frame, whatever the gears say.
void rideOneFrameAt(Driver& driver, float speed) {
    Runner_SceneManager& run = *Runner_SceneManager::get;
    run.gearBalancingObj = {{{1, speed * 1.5F + 1.5F, speed * 2, 1, 1e-6F, 0, 1}}};
    run.captureCurSpeed = false;
    // Refilling the clock each frame keeps the run from ending however long a test rides.
    SharedRunState::totalTimeRemainingCounter = 45;
    driver.step();
}

} // namespace

TEST_F(Ride, TrafficComesAfterTenSecondsAndCyclesThroughAStagesLevels) {
    start();
    // Each level gets a different number of cars, so the growth of the total tells which level was
    // spawned.
    const auto row = [](size_t cars) { return std::vector{TrafficPattern{"", {cars, CarSlot{9, 0}}}}; };
    runner().spawnListScriptRef = {row(1), row(2), row(3), row(4)};
    runner().levelBalancingObj.listOfStages = {{1, 12.5, {levelTypes::Easy, levelTypes::Hard}, {999}, {1}},
                                               {2, 13, {levelTypes::Medium}, {999}, {1}}};
    frames(595);
    EXPECT_TRUE(carsOnRoad().empty());
    waitUntil([] { return !carsOnRoad().empty(); });
    EXPECT_EQ(carsOnRoad()[0]->position.z(), 500);

    // At 10.2 s and each second after: easy, hard, easy; then the next stage at 12.5 s, which never ends.
    frames(12);
    // Easy adds 2, hard 4, easy 2 and medium 3 each time, giving 2, 6, 8, 11 and 14. The last pass
    // rides one more second, which makes 17.
    for (const size_t expected : {2, 6, 8, 11, 14}) {
        EXPECT_EQ(carsOnRoad().size(), expected);
        frames(second);
    }
    runner().wheelieOn = true;
    frames(3 * second);
    // During a wheelie a single car comes in three seconds, where three rows would have brought
    // nine.
    EXPECT_EQ(carsOnRoad().size(), 17 + 1);
}

TEST_F(Ride, OncomingCarsCloseFastFromAfarAndSlowlyFromNear) {
    start();
    frames(2 * second);
    runner().twoWayTrafficOn = true;
    for (const auto& [x, z, factor] : {std::tuple{-9.0F, 300.0F, 1.3F}, {-9, 140, 0.7F}, {9, 300, 1}}) {
        Runner_Car& car = runner().carsList[0];
        // Init adds the spawn distance of 500, so subtracting it puts the car at z itself.
        car.Init({x, 0, z - 500}, runner());
        frames(second);
        // The ground closed in one second, divided by the bike's speed, gives the closing factor.
        EXPECT_NEAR((z - car.position.z()) / runner().speed, factor, 0.03);
        EXPECT_EQ(car.seen.euler.y(), x < 0 ? 180 : 0);
    }
}

TEST_F(Ride, TheRoadNeverHasAGapAndParkedCarsStayParked) {
    start();
    LevelManager& road = *runner().levelManagerRef;
    EXPECT_EQ(road.finalsequence.first(3), QStringList({"city", "metro", "sealink"}));
    runner().levelBalancingObj.delayTimeBeforeSpawn = 999;
    runner().carsList[0].Init({9, 0, 0}, runner());

    // A short order whose last zone before the wrap is its first one again.
    road.finalsequence = {"city", "squaretunnel", "city", "metro", "sealink"};
    int tunnelChanges = 0;
    for (int frame = 0; frame < 15 * second; ++frame) {
        const bool inTunnel = runner().tunnelOn;
        rideOneFrameAt(driver(), 1000);
        tunnelChanges += inTunnel != runner().tunnelOn;
        // At 1000 units a second a frame covers about 16.7, so the allowance of 20 is little more
        // than one frame's travel.
        ASSERT_GE(road.roadAhead(), Road::sightLimit - 20) << "frame " << frame;
    }
    EXPECT_GE(tunnelChanges, 4);
    runner().SetSeaLinkOn(true);
    EXPECT_TRUE(runner().soundScriptRef->seaLinkSound->isPlaying());
    // This includes car 0, which was put on the road at the start and has to return after being
    // passed.
    for (const Runner_Car& car : runner().carsList)
        EXPECT_EQ(car.position, Runner_Car::parkingSpot);
}

TEST_F(Ride, RestartsCarryOnThroughTheZoneOrderWithoutAGap) {
    openLobby();
    LevelManager& road = *runner().levelManagerRef;
    EXPECT_EQ(road.chunkList.size(), 58);
    EXPECT_EQ(road.chunkList.back().z, 3420);

    road.sequenceCounter = 5;
    road.Reset();
    EXPECT_EQ(road.chunkList.front().name, "Chunk_SquareTunnel_1");
    // A counter far beyond the end of the order must wrap round instead of indexing past it.
    road.sequenceCounter = 500;
    road.Reset();
    EXPECT_EQ(road.sequenceCounter, 2);
    for (int restart = 0; restart < 300; ++restart) {
        road.Reset();
        // The road reaches 30 beyond the last chunk's z, and 300 restarts pass the end of the
        // order many times.
        ASSERT_EQ(road.roadAhead(), road.chunkList.back().z + 30);
    }
}

TEST_F(Ride, ASteadyHandOutlastsTheClockInOneWayAndTwoWayTraffic) {
    for (const bool twoWay : {false, true}) {
        start();
        runner().twoWayTrafficOn = twoWay;
        // The clock starts at 45, so lasting 55 seconds takes time earned on the way.
        EXPECT_TRUE(Autopilot(driver(), Autopilot::flawless).ride(55 * second)) << "two-way: " << twoWay;
    }
}
