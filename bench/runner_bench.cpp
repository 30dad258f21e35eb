/*
 * Measures the runner without a display: how long different pilots last and what they score, what
 * a logic frame costs over an hour's ride, and whether restarts leak memory. A Track holds the app
 * for one bench. A Season rides it a hundred times and keeps lengths, scores and crashes, while
 * the timing benches drive the same loop frame by frame.
 */
#include "bench.h"

#include "driver/autopilot.h"
#include "driver/driver.h"
#include "engine/random.h"
#include "runner/control/runner_scene_manager.h"

#include <QTemporaryDir>

#include <ctime>
#include <numeric>

namespace {

// Durations are counted in frames, 60 to the second, so a minute is 3600.
constexpr int second = 60;
constexpr int minute = 60 * second;

/// The app outside the event region, where a run needs no service.
struct Track {
    // The order of the members matters: the driver needs the folder's path, and the run is looked
    // up only once the driver has been made. Destruction goes the other way, so the folder
    // outlives the app that uses it.
    QTemporaryDir data;
    Driver driver{Settings::parse({"--data", data.path(), "--sim", "", "--seed", "1"})};
    Runner_SceneManager& run = *Runner_SceneManager::get;
};

double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[size_t(share * double(values.size() - 1))];
}

struct Season {
    std::vector<double> seconds;
    std::vector<double> scores;
    int crashes = 0;

    /// A hundred seeds, each ridden until its run stops, for ten minutes at most.
    Season(Track& track, const std::function<void(unsigned seed)>& ride) {
        for (unsigned seed = 1; seed <= 100; ++seed) {
            // Seeding before the start gives run n of every pilot the same seed.
            Random::seed(seed);
            Autopilot::startRun();
            ride(seed);
            seconds.push_back(SharedRunState::totalGameTimeCounter);
            scores.push_back(Runner_SceneManager::getFinalScore());
            // A collision counts only while time remains on the clock; the comparison adds 0 or 1.
            crashes += SharedRunState::playerCollided && SharedRunState::totalTimeRemainingCounter > 0;
            // The run is left only after its length, score and crash have been read.
            track.run.leaveRun();
        }
    }

    // Makes a new pilot for each run, so nothing it remembers passes to the next seed.
    Season(Track& track, Autopilot::Style style)
        : Season(track, [&](unsigned seed) { Autopilot(track.driver, style, seed).ride(10 * minute); }) {}

    void report(const QString& pilot) const {
        for (const auto& [name, share] :
             {std::pair{"10th percentile", 0.1}, {"median", 0.5}, {"90th percentile", 0.9}}) {
            Bench::report(pilot + ": " + name + " of a run's length", quantile(seconds, share), "s");
            Bench::report(pilot + ": " + name + " of the score", quantile(scores, share), "points");
        }
        Bench::report(pilot + ": runs that end in a crash", crashes, "of 100");
    }

    // The limit lies a second beyond the 45 s clock, so a run of 45.5 s, stopped by the clock a
    // little late, does not count.
    double outlasting() const {
        return double(std::ranges::count_if(seconds, [](double length) { return length > 46; }));
    }
};

const Bench careful("runner careful pilot", Bench::Headless, [] {
    Track track;
    const Season season(track, Autopilot::careful);
    season.report("Careful pilot");
    Bench::atLeast("Careful pilot: runs that outlast the 45 s clock", season.outlasting(), 80, "of 100");
});

const Bench others("runner other pilots", Bench::Headless, [] {
    Track track;
    Season(track, Autopilot::timid).report("Timid pilot");
    Season(track, Autopilot::reckless).report("Reckless pilot");

    const Season standing(track, [&](unsigned seed) {
        // In a lane, between two, or on a shoulder: every place in turn.
        const float place = float(seed % 21) - 10;
        PhoneWindow& window = track.driver.app().window();
        // The finger stays down for the whole ride and is lifted after it, so the touch does not
        // carry over into the next seed's run.
        window.holdFinger(0.5);
        for (int frame = 0; frame < 10 * minute && !SharedRunState::playerCollided; ++frame) {
            // The tilt is in proportion to the distance left: from x = 1 to place 4 it is 3 / 60 =
            // 0.05, and it falls to zero on arrival.
            window.setTilt((place - track.run.playerRef.position.x()) / 60);
            track.driver.step();
        }
        window.holdFinger({});
    });
    Bench::report("Keeping one line: median of a run's length", quantile(standing.seconds, 0.5), "s");
    Bench::atLeast("Keeping one line: runs that end in a crash", standing.crashes, 100, "of 100");
});

// Counts only the calling thread's time on the processor, so waiting and other programs do not
// blur a frame's cost.
double processorMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// The processor time of each frame, without the pilot's own thinking.
std::vector<double> timeFrames(Track& track, Autopilot& pilot, int frames) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        SharedRunState::totalTimeRemainingCounter = SharedRunState::TotalGameTime;
        pilot.steer();
        // Pending events are handled before the clock is read, so they are not charged to the
        // frame.
        QCoreApplication::processEvents();
        const double began = processorMs();
        track.driver.app().loop().frame();
        times.push_back(processorMs() - began);
    }
    return times;
}

const Bench logic("runner logic", Bench::Headless, [] {
    Track track;
    // An hour is one run only if no crash can end it.
    SharedRunState::staticGodMode = true;
    Autopilot pilot(track.driver, Autopilot::flawless);
    Autopilot::startRun();
    // The first minute has no traffic for ten seconds and little after, so ageing is judged between two
    // stretches of the same dense traffic: the third to fifth minutes, and the fifty-ninth to sixty-first.
    const double firstMinute = quantile(timeFrames(track, pilot, minute), 0.5);
    // The times are dropped, but the ride has to go on. Minutes 1 + 1 + 3 + 53 make 58, so the
    // last stretch covers the 59th to the 61st.
    timeFrames(track, pilot, minute);
    const std::vector<double> early = timeFrames(track, pilot, 3 * minute);
    timeFrames(track, pilot, 53 * minute);
    const double afterAnHour = quantile(timeFrames(track, pilot, 3 * minute), 0.5);
    const double dense = quantile(early, 0.5);

    // A mean, unlike the medians below, also rises with a few very slow frames.
    Bench::atMost("A logic frame in dense traffic",
                  std::reduce(early.begin(), early.end()) / double(early.size()), 0.2, "ms");
    Bench::report("Median frame in the first minute, in light traffic", firstMinute, "ms");
    Bench::report("Median frame in minutes 3 to 5, in dense traffic", dense, "ms");
    Bench::report("Median frame in minutes 59 to 61, in dense traffic", afterAnHour, "ms");
    Bench::report("A frame after an hour, against the light first minute", afterAnHour / firstMinute,
                  "times");
    // Allows a tenth more: a median of 0.10 ms early on may become 0.11 ms.
    Bench::atMost("A frame after an hour, against the same traffic early on", afterAnHour / dense, 1.1,
                  "times");
});

const Bench restarts("runner restarts", Bench::Headless, [] {
    Track track;
    const auto crashAndRestart = [&](int times) {
        for (int i = 0; i < times; ++i) {
            // One round is up to 960 frames of riding, 180 after the crash and 61 after the tap on
            // restart.
            Autopilot(track.driver, Autopilot::flawless).ride(16 * second);
            track.run.SetPlayerCollided(true);
            track.driver.step(3 * second);
            track.driver.tap("OnRestartClicked");
            track.driver.step(second + 1);
        }
    };
    Autopilot::startRun();
    // Ten rounds first let memory that is taken once settle, so that the baseline leaves it out.
    // The 5 MB allowed over the next 200 come to about 25 KB a restart.
    crashAndRestart(10);
    const double before = Bench::residentMB();
    crashAndRestart(200);
    Bench::atMost("Memory growth over 200 restarts", Bench::residentMB() - before, 5, "MB");
});

} // namespace
