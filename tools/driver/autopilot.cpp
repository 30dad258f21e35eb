/*
 * Plays the game by planning over a grid of coming moments and places across the road. Each frame,
 * `steer` turns the current aim and a wandering error into a tilt of the phone. Every third frame
 * it first has the plan redone: the traffic is weighed into costs, the cheapest path is worked out
 * backwards, and the place two moments ahead becomes the new aim. `ride` alternates steering with
 * stepping the game, so each input is set before the frame that uses it.
 */
#include "driver/autopilot.h"

#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "driver/driver.h"
#include "runner/control/runner_scene_manager.h"

#include <cmath>

namespace {

// The plan is a grid: moments of the next two seconds, by places across the road.
constexpr int framesPerMoment = 3;
constexpr float moment = framesPerMoment * Time::frameTime;
// 40 moments of 3 frames make 120 frames.
constexpr int moments = 40;
constexpr float cell = 0.2F;
constexpr float halfRoad = 10.6F;
// Both edges count: 21.2 / 0.2 + 1. Change it together with `cell` and `halfRoad`.
constexpr int cells = 107;
// No faster sideways than the arrow keys go.
constexpr int widestStep = 4;
// Multiplied by the square of the cells moved: one cell costs 0.03, four cost 0.48, so gentle
// moves spread over several moments are cheaper.
constexpr float steeringCost = 0.03F;
constexpr int lookAhead = 2;

float placeOf(int index) {
    return float(index) * cell - halfRoad;
}

// The middle of the road, x = 0, is cell 53. Places off the grid go to its nearest edge.
int cellOf(float x) {
    return std::clamp(int(std::lround((x + halfRoad) / cell)), 0, cells - 1);
}

/// The seconds until the point `offset` ahead of the car's middle is level with the bike.
float arrival(const Runner_SceneManager& run, const Runner_Car& car, float offset) {
    const float z = car.position.z() + offset;
    // At least 1, so that a standing bike does not divide by zero.
    const float speed = std::max(run.speed, 1.0F);
    if (!run.twoWayTrafficOn || car.position.x() >= 0)
        return z / (speed * car.speed);
    // An oncoming car covers the far stretch at one speed and the rest at another. If the near
    // stretch were 60, a car at 100 would have 40 far and 60 near. Behind the bike `far` is 0 and
    // the result negative.
    const float far = std::max(0.0F, z - run.opponentCarDistanceWithMe);
    return (far / Runner_Car::farOncomingSpeed + (z - far) / run.opponentCarSpeedWithMe) / speed;
}

size_t slot(int at, int place) {
    return size_t(at) * cells + size_t(place);
}

} // namespace

Autopilot::~Autopilot() {
    // Lets go of the screen and levels the phone, so that no input outlives the rider.
    driver_.app().window().holdFinger({});
    driver_.app().window().setTilt(0);
}

void Autopilot::startRun() {
    CGameFSM::S_FSM->ChangeToRaceGameState();
    UIManager::S_UIManager->HideAllpages();
    Runner_SceneManager::get->aftertouchtostart();
}

bool Autopilot::ride(int frames) {
    for (int i = 0; i < frames && !SharedRunState::playerCollided; ++i) {
        steer();
        driver_.step();
    }
    return !SharedRunState::playerCollided;
}

void Autopilot::steer() {
    const Runner_SceneManager& run = *Runner_SceneManager::get;
    // The counter starts at 0, so the first call plans before the aim is used.
    if (frames_ % framesPerMoment == 0)
        plan();
    if (frames_++ % 30 == 0) {
        // The sum of two draws: mostly a little, now and then a lot.
        const auto draw = [this] { return float(chance_() % 1001) / 1000 - 0.5F; };
        strayTarget_ = draw();
        strayTarget_ = (strayTarget_ + draw()) * style_.shake;
    }
    // Closes a tenth of the distance per frame, which leaves about 4% of it after the 30 frames to
    // the next draw.
    stray_ += (strayTarget_ - stray_) * 0.1F;

    // The sideways speed that reaches the aim in the two moments that the plan looked ahead.
    const float sideways = (aim_ + stray_ - run.playerRef.position.x()) / (lookAhead * moment);
    PhoneWindow& window = driver_.app().window();
    window.setTilt(std::clamp(sideways / float(SharedRunState::leftRightMovementSpeed), -0.2F, 0.2F));
    window.holdFinger(0.5);

    // The lift takes the steering away for a moment.
    if (style_.wheelies && !run.wheelieOn && run.wheelieCounter >= run.maxCountForWheelie &&
        nextVehicleIn_ > 1)
        driver_.pressKey(Qt::Key_Up);
}

void Autopilot::weighTraffic() {
    const Runner_SceneManager& run = *Runner_SceneManager::get;
    cost_.assign(size_t(moments) * cells, 0);
    // An empty road counts as free for the whole two seconds, which permits a wheelie.
    nextVehicleIn_ = moments * moment;
    for (const Runner_Car& car : run.carsList) {
        // The bike's length is added to the car's, so the bike can be treated as a point; the
        // widths below work the same way.
        const float halfLength = (car.model->length() + Road::bikeLength) / 2;
        const float comes = arrival(run, car, -halfLength);
        const float goes = arrival(run, car, halfLength);
        if (!car.onRoad() || goes < 0 || comes > moments * moment)
            continue;
        nextVehicleIn_ = std::min(nextVehicleIn_, comes);

        // With moments of 0.05 s, a car level from 0.52 s to 0.68 s has first 10 and last 14, and
        // is charged from 9 to 14. For a car already alongside `first` is negative, hence the
        // bounds below.
        const int first = int(std::floor(comes / moment));
        const int last = std::min(moments - 1, int(goes / moment) + 1);
        const float halfWidth = (car.model->width() + Road::bikeWidth) / 2;
        for (int place = 0; place < cells; ++place) {
            const float gap = std::abs(placeOf(place) - car.position.x()) - halfWidth;
            // With a margin of 0.55, a gap of 0.25 is 0.3 too close and costs 9 per moment, but a
            // gap of 0.05 costs 500: a likely crash outweighs any detour.
            const float tooClose = style_.margin - gap;
            for (int at = std::max(0, first - 1); tooClose > 0 && at <= last; ++at)
                cost_[slot(at, place)] += gap < 0.1F ? 1000 * tooClose : 30 * tooClose;
            // The reward for a near miss is given once per car, at the moment it draws level, and
            // only outside the margin.
            if (tooClose <= 0 && gap < Road::nearMissReach - 0.3F && first >= 0 && first < moments)
                cost_[slot(first, place)] -= style_.appetite;
        }
    }
}

// From the last moment back to the first, each place takes on the cost of the best way on from it.
void Autopilot::plan() {
    weighTraffic();
    const auto bestStep = [this](int at, int place) {
        const float* next = &cost_[slot(at + 1, 0)];
        // Staying put is the first candidate, and only a strictly cheaper step replaces it, so
        // ties do not make the bike swerve.
        std::pair best{next[place], place};
        for (int to = std::max(0, place - widestStep); to <= std::min(cells - 1, place + widestStep); ++to) {
            const float cost = next[to] + steeringCost * float((to - place) * (to - place));
            if (cost < best.first)
                best = {cost, to};
        }
        return best;
    };
    // Stops at 1, since moment 0 is the present, whose place is already settled.
    for (int at = moments - 2; at > 0; --at) {
        for (int place = 0; place < cells; ++place)
            cost_[slot(at, place)] += bestStep(at, place).first;
    }
    // The stray is taken out because `steer` adds it again; otherwise the plan would chase the
    // hand's own error.
    int place = cellOf(Runner_SceneManager::get->playerRef.position.x() - stray_);
    for (int at = 0; at < lookAhead; ++at)
        place = bestStep(at, place).second;
    aim_ = placeOf(place);
}
