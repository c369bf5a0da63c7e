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

// Poseidon by the bar's own button: the tap spends one, loads the Poseidon bubble and holds the level 5 s; a second
// tap meanwhile neither spends nor gives back; the shot then holds the level again until its clear is over.
TEST_F(BoosterScenario, APoseidonFromTheBarHoldsTheLevelAndItsShotClearsTheBoardBelowItsLine) {
    ok("set Dragon 2");
    play(301);
    ASSERT_TRUE(can_tap("GamePlay/booster/Dragon")) << "the level lists Poseidon";
    ok("tap GamePlay/booster/Dragon");
    ok("wait 0.3");
    auto held = ok("board");
    EXPECT_EQ(held["loaded"], "dragon");
    EXPECT_EQ(held["state"], "WaitForItem");
    EXPECT_EQ(ok("get Dragon")["value"], 1);
    ok("tap GamePlay/booster/Dragon");
    ok("wait 0.3");
    EXPECT_EQ(ok("board")["loaded"], "dragon");
    EXPECT_EQ(ok("get Dragon")["value"], 1) << "a tap within the hold is ignored";
    ok("wait 4");
    EXPECT_EQ(ok("board")["state"], "WaitForItem") << "the hold lasts 5 s";
    ok("wait 0.6");
    EXPECT_EQ(ok("board")["state"], "Playing");

    shoot_at(kGapX, kGapY);
    ok("wait 3");
    EXPECT_EQ(ok("board")["state"], "WaitForItem");
    ok("wait 9");
    const auto after = ok("board");
    EXPECT_EQ(count(after, "iron"), 1) << "iron is spared";
    EXPECT_EQ(after["targets"], 2) << "both kittens freed";
    EXPECT_TRUE(driver.all_ok());
}

// A release on a button is the button's: an empty item or booster opens its shop and the loaded bubble stays in
// hand; an aim dragged from the field and let go on a button neither shoots nor presses it.
TEST_F(BoosterScenario, AReleaseOnAButtonPressesOnlyTheButton) {
    ok("set Dragon 0");
    play(301);
    for (const std::string button : {"GamePlay/item/green", "GamePlay/booster/Dragon"}) {
        for (const bool dragged : {false, true}) {
            SCOPED_TRACE(button + (dragged ? ", dragged onto it" : ", tapped"));
            const auto before = ok("board");
            nlohmann::json at;
            const auto screen = ok("screen");
            for (const auto& b : screen["buttons"])
                if (b["name"] == button) at = b;
            ASSERT_FALSE(at.is_null()) << screen.dump();
            const int x = at["x"], y = at["y"];
            if (dragged) {
                ok("press " + std::to_string(kGapX) + " " + std::to_string(kGapY));
                ok("wait 0.2");
                ok("move " + std::to_string(x) + " " + std::to_string(y));
                ok("wait 0.1");
            } else {
                ok("press " + std::to_string(x) + " " + std::to_string(y));
            }
            ok("release");
            ok("wait 1");
            const auto after = ok("board");
            EXPECT_EQ(after["moves"], before["moves"]) << "no shot left";
            EXPECT_EQ(after["loaded"], before["loaded"]);
            const auto forms = ok("screen")["forms"];
            EXPECT_EQ(forms.size(), dragged ? 0U : 1U) << forms.dump();
            if (!forms.empty()) {
                EXPECT_EQ(forms[0], "BoostShop");
                EXPECT_EQ(after["state"], "Pause");
                ok("tap BoostShop/close");
                ok("until state Playing 5");
            }
        }
    }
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
