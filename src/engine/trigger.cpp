/*
 * Clips the step's time, 0 to 1, against each axis in the trigger's frame; the boxes meet if some
 * time is left.
 */
#include "engine/trigger.h"

#include <algorithm>
#include <cmath>

bool entersTrigger(const SweptBox& trigger, const SweptBox& other) {
    // Seen from the trigger, the other's centre runs along a line, and they overlap within `reach`.
    const QVector2D reach = (trigger.size + other.size) / 2;
    const QVector2D from = other.from - trigger.from;
    const QVector2D way = other.to - trigger.to - from;

    bool startedInside = true;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const bool inside = std::abs(from[axis]) < reach[axis];
        startedInside = startedInside && inside;
        // No movement on this axis means no division: it either rules a meeting out or sets no
        // limit.
        if (way[axis] == 0) {
            if (!inside)
                return false;
            continue;
        }
        // With reach 2, from -5 and way 10, the overlap lasts from 0.3 to 0.7.
        const float first = (-reach[axis] - from[axis]) / way[axis];
        const float second = (reach[axis] - from[axis]) / way[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return !startedInside && enter < leave;
}
