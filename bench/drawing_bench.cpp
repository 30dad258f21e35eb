/*
 * Rides one scripted route with real drawing, once for each tier, and turns the wall-clock time of
 * its frames into figures. The autopilot steers before each timed step. Frames up to the last
 * zone's end give the rate and evenness, while the longest frame also covers the crash and restart
 * that follow.
 */
#include "bench.h"

#include "driver/autopilot.h"
#include "driver/driver.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/road/level_manager.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

/// Rides through all five zones with every frame drawn, then crashes, restarts and rides on.
void measureDrawing(const QString& tier) {
    const QTemporaryDir data;
    Driver driver(Settings::parse({"--data", data.path(), "--seed", "1", "--sim", "", "--tier", tier}), true);
    const auto timeFrame = [&driver] {
        QElapsedTimer timer;
        timer.start();
        driver.step();
        return double(timer.nsecsElapsed()) / 1e6;
    };
    driver.step(2);

    // In the app this frame passes behind the tutorial: it builds the scene and compiles its shaders.
    Autopilot::startRun();
    // Kept out of the list of frames, so building the scene does not count as the longest frame.
    const double warmUp = timeFrame();

    Runner_SceneManager& run = *Runner_SceneManager::get;
    LevelManager& road = *run.levelManagerRef;
    road.finalsequence = {"city", "metro", "sealink", "squaretunnel", "marinedrive", "city", "metro", "city"};
    Autopilot pilot(driver, Autopilot::flawless);
    std::vector<double> frames;
    const auto rideWhile = [&](const std::function<bool()>& condition) {
        while (condition()) {
            // The clock is refilled before each frame, so it cannot run out and end the ride.
            SharedRunState::totalTimeRemainingCounter = SharedRunState::TotalGameTime;
            pilot.steer();
            frames.push_back(timeFrame());
        }
    };
    SharedRunState::staticGodMode = true;
    rideWhile([&] { return road.chunkList.front().name != u"Chunk_MarineDrive-City_Blend_1"; });
    // A copy, because the list goes on growing through the crash and the restart.
    std::vector<double> ride = frames;

    SharedRunState::staticGodMode = false;
    run.SetPlayerCollided(true);
    run.SetGlassCrackObj(true);
    // The end is fixed once, when the lambda is made: 180 frames from here, whatever was ridden
    // before.
    rideWhile([&, end = frames.size() + 180] { return frames.size() < end; });
    run.beginRestart();
    rideWhile([&, end = frames.size() + 360] { return frames.size() < end; });

    std::ranges::sort(ride);
    // Frames over their summed milliseconds: 600 frames in 5000 ms make 120 fps.
    const double rate = 1000 * double(ride.size()) / std::accumulate(ride.begin(), ride.end(), 0.0);
    // Needs the sorted times. With 1000 frames it divides entry 990 by entry 500, so 2 means that
    // a slow frame takes twice the usual time.
    const double evenness = ride[ride.size() * 99 / 100] / ride[ride.size() / 2];
    const QString name = "Drawing, " + tier + " tier: ";
    // Rate and evenness have targets on the middle tier only.
    if (tier == "middle") {
        Bench::atLeast(name + "frames a second", rate, 60, "fps");
        Bench::atMost(name + "99th-percentile frame over the median", evenness, 2, "times");
    } else {
        Bench::report(name + "frames a second", rate, "fps");
        Bench::report(name + "99th-percentile frame over the median", evenness, "times");
    }
    Bench::atMost(name + "longest frame, with a restart", std::ranges::max(frames), 100, "ms");
    Bench::report(name + "warm-up before the first run", warmUp, "ms");
    Bench::atMost(name + "peak memory", Bench::peakResidentMB(), 300, "MB");
}

const Bench low("drawing low", Bench::OnDisplay, [] { measureDrawing("low"); });
const Bench middle("drawing middle", Bench::OnDisplay, [] { measureDrawing("middle"); });
const Bench high("drawing high", Bench::OnDisplay, [] { measureDrawing("high"); });

} // namespace
