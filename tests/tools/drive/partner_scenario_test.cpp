// The partners' acts in the real game, by taps: on a partner's level a matched group of his colour fills his item,
// a tap on it brings him over the board, and when he has gone the loaded bubble carries his item and play is back.

#include <string>

#include <gtest/gtest.h>

#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

struct Partner {
    int level;
    int item;
    const char* button;
    const char* tag;
};

struct PartnerScenario : ScenarioTest {
    PartnerScenario() : ScenarioTest({.content = std::filesystem::path(GLINTBAY_PARTNER_LEVELS)}) {}

    // A tutorial card that waits for a tap is read, once it has come to rest, as a player would.
    void read_card() {
        if (!can_tap("TutorialManager/next")) return;
        ok("wait 0.5");
        ok("tap TutorialManager/next");
        ok("wait 0.5");
    }

    // Plays the partner's level, fills his item by matches, fires it by a tap and waits out his act.
    void act(const Partner& p) {
        SCOPED_TRACE(p.level);
        ok("level " + std::to_string(p.level));
        ok("until state Playing 20");
        ok("wait 1");
        // The level's tutorial opens with a card about the partner.
        ok("wait 1");
        read_card();
        // Shoot each loaded bubble at the lowest one of its colour until a match fills the item (one group does).
        nlohmann::json board = ok("board");
        for (int shot = 0; shot < 12 && board["charges"][p.item] < 1; ++shot) {
            const auto& bubbles = board["bubbles"];
            const nlohmann::json* aim = nullptr;
            for (const auto& b : bubbles)
                if (b["tag"] == board["loaded"] && (!aim || b["y"] < (*aim)["y"])) aim = &b;
            if (!aim) aim = &bubbles[0];
            ok("shoot " + std::to_string((*aim)["x"].get<double>()) + " " + std::to_string((*aim)["y"].get<double>()));
            ok("wait 2.5");
            read_card();
            board = ok("board");
        }
        ASSERT_GE(board["charges"][p.item], 1) << "a group of his colour was matched";
        ok("wait 1");
        ok(std::string("tap GamePlay/item/") + p.button);
        ok("wait 1");
        EXPECT_EQ(ok("board")["state"], "WaitForItem") << "the partner is on stage";
        ok("until state Playing 10");
        board = ok("board");
        EXPECT_EQ(board["loaded"], p.tag);
        EXPECT_EQ(board["charges"][p.item], 0);
    }
};

TEST_F(PartnerScenario, EachPartnerCarriesHisItemToTheLoadedBubbleOnHisLevel) {
    for (const char* line : {"set LauchedPolicy 1", "set keyStory 1", "launch", "wait 8.2"}) ok(line);
    for (const Partner p : {Partner{5, 0, "red", "item_fire"}, Partner{8, 1, "green", "item_tree"},
                            Partner{15, 2, "blue", "item_water"}, Partner{18, 3, "yellow", "item_sun"}})
        act(p);
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
