/*
 * Steps coroutines by polling. A Wait leaves a condition and a phase in the promise, and advance()
 * resumes the coroutine once both fit.
 */
#include "engine/routine.h"

#include "engine/game_time.h"

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old coroutine passes to `other` and is destroyed with it.
    std::swap(handle_, other.handle_);
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

void Routine::advance(Phase phase) {
    if (done())
        return;
    promise_type& promise = handle_.promise();
    // The outer routine drives the inner one and, once that ends, goes on in the same call.
    if (promise.awaited) {
        promise.awaited->advance(phase);
        if (!promise.awaited->done())
            return;
    } else if (promise.phase != phase || (promise.ready && !promise.ready())) {
        return;
    }
    // Cleared before resuming, because the next co_await fills the promise during resume().
    promise = {};
    handle_.resume();
}

bool Routine::await_ready() {
    advance();
    return done();
}

Wait Wait::nextFrame() {
    // A routine started in Update is polled again in that same frame; comparing counts holds it
    // until the next.
    return until([frame = Time::frameCount()] { return Time::frameCount() > frame; });
}

Wait Wait::endOfFrame() {
    return {{}, Routine::Phase::EndOfFrame};
}

Wait Wait::seconds(float scaledSeconds) {
    return until([frame = Time::frameCount(), end = Time::time() + scaledSeconds] {
        return Time::frameCount() > frame && Time::time() >= end;
    });
}

Wait Wait::realSeconds(float unscaledSeconds) {
    return until([frame = Time::frameCount(), end = Time::unscaledTime() + unscaledSeconds] {
        return Time::frameCount() > frame && Time::unscaledTime() >= end;
    });
}

Wait Wait::until(std::function<bool()> condition) {
    return {std::move(condition), Routine::Phase::Frame};
}

void Wait::await_suspend(Routine::Handle routine) {
    routine.promise().ready = std::move(ready_);
    routine.promise().phase = phase_;
}
