/*
 * Checks the easing curves at their two ends, at a few points between, and through the names used
 * to look them up. The first test walks a table of names in enum order, parsing each and
 * evaluating the result; the second compares chosen curves with values worked out by hand.
 */
#include "platform/anim/ease.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndParsesByName) {
    // The order must match the Ease enum, since the index is compared with the enum value. A new
    // curve needs its name at the same place and the loop's count raised.
    const char* names[] = {"linear",     "step",         "inSine",   "outSine",   "inOutSine",  "inQuad",
                           "outQuad",    "inOutQuad",    "inCubic",  "outCubic",  "inOutCubic", "inQuart",
                           "outQuart",   "inOutQuart",   "inExpo",   "outExpo",   "inOutExpo",  "inCirc",
                           "outCirc",    "inOutCirc",    "inBack",   "outBack",   "inOutBack",  "inElastic",
                           "outElastic", "inOutElastic", "inBounce", "outBounce", "inOutBounce"};
    for (int i = 0; i < 29; ++i) {
        const auto curve = parse_ease(names[i]);
        // Stops here on an unknown name, because the lines below read the parsed value.
        ASSERT_TRUE(curve) << names[i];
        EXPECT_EQ(static_cast<int>(*curve), i) << names[i];
        // Tight enough to catch an exponential curve left at its plain formula, which gives 2^-10,
        // about 0.001, at 0.
        EXPECT_NEAR(ease(*curve, 0), 0, 1e-4f) << names[i];
        EXPECT_NEAR(ease(*curve, 1), 1, 1e-4f) << names[i];
    }
    // Names are matched in full and by case.
    EXPECT_FALSE(parse_ease("outback"));
    EXPECT_FALSE(parse_ease("inOut"));
}

TEST(Ease, ShapesBetweenTheEnds) {
    struct Case {
        Ease curve;
        float t, value;
    };
    for (const Case& c :
         {Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::InOutCubic, 0.25f, 0.0625f},
          Case{Ease::InOutSine, 0.5f, 0.5f}, Case{Ease::Step, 0.99f, 0}, Case{Ease::OutBounce, 1 / 2.75f, 1}}) {
        EXPECT_NEAR(ease(c.curve, c.t), c.value, 1e-5f) << static_cast<int>(c.curve);
    }
    EXPECT_LT(ease(Ease::InBack, 0.2f), 0);   // pulls back first
    EXPECT_GT(ease(Ease::OutBack, 0.8f), 1);  // overshoots
}

}  // namespace
}  // namespace gb
