#pragma once

/// One frame of a timer. True, and the timer back at 0, once the earlier frames add up to more than
/// `seconds`.
inline bool countPast(float& timer, float seconds, float dt) {
    const bool past = timer > seconds;
    timer = past ? 0 : timer + dt;
    return past;
}
