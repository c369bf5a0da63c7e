/*
 * Runs bar_side_step over a table of counter and bar rectangles, checking the exact step and then,
 * for a step other than zero, that the moved bar clears the counter and stays on the screen.
 */
#include "boosters/views/bar_clearance.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

// Screen pixels on a 720 pixel screen. The counter is the cannon's 112 pixel disc, at the centre unless moved.
TEST(BarClearance, TheBarStepsAsideOnlyWhenItCoversTheCounter) {
    const Rect centre{{304, 790}, {112, 112}};
    const Rect left_of_centre{{150, 790}, {112, 112}};
    struct Case {
        const char* what;
        Rect counter, bar;
        float step;
    };
    // Steps are signed. Going left, the bar's right edge 466 (254 + 212) must end 6 pixels before
    // 304, a step of -168; going right, its left edge 100 must reach 262 + 6, a step of 168.
    const Case cases[] = {
        {"below the counter: stays", centre, {{254, 910}, {212, 104}}, 0},
        {"covers the foot: goes left", centre, {{254, 850}, {212, 104}}, 304 - 6 - 466},
        {"no room on the left: goes right", left_of_centre, {{100, 850}, {212, 104}}, 262 + 6 - 100},
        {"too wide for either side: stays", centre, {{20, 850}, {680, 104}}, 0},
    };
    for (const Case& c : cases) {
        const Rect& counter = c.counter;
        const float step = bar_side_step(c.bar, counter, 720, 6);
        EXPECT_EQ(step, c.step) << c.what;
        if (step != 0) {
            Rect moved = c.bar;
            moved.min.x += step;
            EXPECT_FALSE(moved.overlaps(counter)) << c.what;
            EXPECT_GE(moved.min.x, 0) << c.what;
            EXPECT_LE(moved.max().x, 720) << c.what;
        }
    }
}

}  // namespace
}  // namespace gb
