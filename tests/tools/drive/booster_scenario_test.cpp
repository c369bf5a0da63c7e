// The boosters in the real level scene, on the small boards of tests/level/data: used as the bar uses them, shot by
// real input, and judged by what the board then holds.

#include <string>

#include <gtest/gtest.h>

#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

struct BoosterScenario : ScenarioTest {
    BoosterScenario() : ScenarioTest({.content = std::filesystem::path(GLINTBAY_BOOSTER_BOARDS)}) {}

    void play(int level) {
        ok("level " + std::to_string(level));
        ok("until state Playing 30");
        ok("wait 1");
    }
    // Aims at a screen point and lets go.
    void shoot_at(int x, int y) {
        ok("press " + std::to_string(x) + " " + std::to_string(y));
        ok("wait 0.1");
        ok("move " + std::to_string(x + 1) + " " + std::to_string(y));
        ok("wait 0.1");
        ok("release");
    }
    static int count(const nlohmann::json& board, std::string_view tag) {
        int n = 0;
        for (const auto& b : board["bubbles"]) n += b["tag"] == std::string(tag) ? 1 : 0;
        return n;
    }
};

// The gap of board 301 touches blue, red, yellow and ice.
constexpr int kGapX = 330, kGapY = 440;

TEST_F(BoosterScenario, ARainbowShotClearsTheGroupsAroundTheGap) {
    play(301);
    const auto before = ok("board");
    EXPECT_EQ(ok("booster RainBow")["loaded"], "Rainbow");
    shoot_at(kGapX, kGapY);
    ok("wait 5");  // the pops and the drop pass are over
    const auto after = ok("board");
    EXPECT_EQ(count(after, "Rainbow"), 0);
    EXPECT_EQ(count(after, "ice"), count(before, "ice") - 1);
    EXPECT_LE(after["bubbles"].size(), before["bubbles"].size() - 6) << "three colour groups and the ice";
    EXPECT_EQ(after["state"], "Playing");
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(BoosterScenario, APoseidonShotHoldsTheLevelAndClearsTheBoardBelowItsLine) {
    play(301);
    EXPECT_EQ(ok("booster Dragon")["loaded"], "dragon");
    shoot_at(kGapX, kGapY);
    ok("wait 3");
    EXPECT_EQ(ok("board")["state"], "WaitForItem");
    ok("wait 9");
    const auto after = ok("board");
    EXPECT_EQ(count(after, "iron"), 1) << "iron is spared";
    EXPECT_EQ(after["targets"], 2) << "both kittens freed";
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(BoosterScenario, TheFreezesTurnTheirBubblesPlain) {
    play(302);
    const auto before = ok("board");
    ASSERT_EQ(count(before, "die"), 4);
    ok("booster LockDead");
    ok("booster LockDevil");
    ok("booster LocksubHolo");
    const auto after = ok("board");
    for (std::string_view gone : {"die", "holo_clean", "ball_holo_clean"}) EXPECT_EQ(count(after, gone), 0) << gone;
    EXPECT_EQ(count(after, "bubble"), 4 + 3 + 2 + 2);
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
