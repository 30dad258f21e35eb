/*
 * Keeps simulated time level with the wall clock: a single-shot timer runs the frames that are
 * due, then rearms itself for the next. Drawing only reads the backlog, as a blend from 0 to 1.
 */
#include "engine/frame_pacer.h"

#include "engine/loop.h"

#include <QQuickWindow>

#include <cmath>

namespace {
// After a longer stall the game slows down rather than racing on unseen.
constexpr double longestCatchUp = 6 * Time::frameTime;
} // namespace

FramePacer::FramePacer(QQuickWindow& window) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &FramePacer::runDueFrames);
    connect(&window, &QQuickWindow::afterAnimating, this,
            [this] { emit Loop::get().drawing(float(std::clamp(backlog() / Time::frameTime, 0.0, 1.0))); });
    wall_.start();
    timer_.start(0);
}

double FramePacer::backlog() const {
    return double(wall_.nsecsElapsed()) / 1e9 - simulated_;
}

void FramePacer::runDueFrames() {
    // Counts the excess as simulated: after a 1 s stall about 0.9 s is dropped and some six frames
    // run.
    simulated_ += std::max(0.0, backlog() - longestCatchUp);
    for (int due = int(backlog() / Time::frameTime); due > 0; --due) {
        // Advances while paused too, so resuming finds no backlog.
        simulated_ += Time::frameTime;
        if (!Loop::get().paused())
            Loop::get().frame();
    }
    // Rounded up to whole milliseconds, so that the timer does not fire just before a frame is
    // due.
    timer_.start(std::max(0, int(std::ceil((Time::frameTime - backlog()) * 1000))));
}
