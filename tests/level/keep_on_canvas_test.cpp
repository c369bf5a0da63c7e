#include "level/views/keep_on_canvas.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

// A 720 by 1280 canvas; the box is 120 by 40 (half 60 by 20).
TEST(KeepOnCanvas, MovesATextAtTheEdgeBackOnTheCanvas) {
    struct Case {
        glm::vec2 centre, kept;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},              // well inside: left alone
        {{-350, 0}, {-300, 0}},        // the board's first column: pushed right
        {{350, 100}, {300, 100}},      // the last column: pushed left, height kept
        {{-300, 0}, {-300, 0}},        // just touching the edge
        {{10, 700}, {10, 620}},        // over the top
        {{-400, -700}, {-300, -620}},  // a corner
    };
    for (const Case& c : cases) {
        const glm::vec2 kept = keep_inside(c.centre, {60, 20}, {720, 1280});
        EXPECT_EQ(kept.x, c.kept.x) << c.centre.x << "," << c.centre.y;
        EXPECT_EQ(kept.y, c.kept.y) << c.centre.x << "," << c.centre.y;
    }
    // Under the top bar's band the points of the top row stay below the bar; lower down nothing changes.
    EXPECT_EQ(keep_inside({0, 600}, {60, 20}, {720, 1280}, 140).y, 480);
    EXPECT_EQ(keep_inside({0, 300}, {60, 20}, {720, 1280}, 140).y, 300);
    EXPECT_EQ(keep_inside({0, -700}, {60, 20}, {720, 1280}, 140).y, -620);
    // A box wider than the canvas is centred rather than thrown to one side.
    EXPECT_EQ(keep_inside({-200, 0}, {400, 20}, {720, 1280}).x, 0);
}

}  // namespace
}  // namespace gb
