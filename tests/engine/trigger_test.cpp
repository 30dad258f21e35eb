/*
 * Checks entersTrigger with boxes that travel from one point to another within a single step: a
 * meeting anywhere along the way counts as entering, unless the boxes overlapped at the start.
 */
#include "engine/trigger.h"

#include <gtest/gtest.h>

TEST(Trigger, IsEnteredOnceAndAtAnySpeed) {
    // Both boxes are 2 wide and 2 high, so they overlap while their centres are less than 2 apart
    // on both axes; a distance of 2.1 stays outside.
    const SweptBox standing{{2, 2}, {}, {}};
    const struct {
        const char* what;
        QVector2D from;
        QVector2D to;
        bool enters;
    } cases[] = {
        {"comes to overlap", {0, 5}, {0, 1}, true},
        {"passes right through in one step", {0, 500}, {0, -500}, true},
        {"cuts a corner", {-3, 0}, {0, 3}, true},
        {"misses the corner", {-5, 0}, {0, 5}, false},
        {"stops short", {0, 5}, {0, 2.1F}, false},
        {"passes beside", {2.1F, 500}, {2.1F, -500}, false},
        {"was inside already", {0, 1}, {0, -9}, false},
        {"moves away", {0, 3}, {0, 9}, false},
    };
    for (const auto& [what, from, to, enters] : cases)
        EXPECT_EQ(entersTrigger(standing, {{2, 2}, from, to}), enters) << what;

    const SweptBox swerving{{2, 2}, {-9, 0}, {9, 0}};
    EXPECT_TRUE(entersTrigger(swerving, standing));
}
