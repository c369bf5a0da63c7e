// Moves taken by a minus-moves bubble while the next bubble moves up into the cannon: the bubble on its way is the
// cannon's, so the level keeps a bubble for each move left and plays on to its end.

#include <filesystem>

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "level/grid.h"
#include "level/mainscript.h"
#include "level/offers/smoot_plus_limit.h"
#include "platform/core/object.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLevel = 30;
constexpr int kMoves = 3;

struct MovesTaken : ScenarioTest {
    MovesTaken()
        : ScenarioTest(
              Options{.content = gb::testing::LevelFile::unmatched_row(kMoves).write_alone("moves-taken", kLevel)}) {}

    static Ref<Object> held_by(const Ref<Object>& slot) {
        const Grid* grid = slot ? slot->get<Grid>() : nullptr;
        return grid ? grid->busy : Ref<Object>();
    }
    // What a minus-moves bubble's icon does as it reaches the moves counter, at the moment the test picks: the icon
    // is kept from starting the flight that would arrive on its own.
    static void minus_moves_arrive(int moves) {
        Object& icon = Object::create("minus moves");
        icon.set_active(false);
        icon.add<SmootPlusLimit>().limitmovePlus = -moves;
        icon.get<SmootPlusLimit>()->endmove();
    }
};

TEST_F(MovesTaken, WhileTheNextBubbleMovesIntoTheCannonLeaveItThereForTheLastMove) {
    ok("set LauchedPolicy 1");
    ok("set RateGame 1");
    ok("level " + std::to_string(kLevel));
    ok("until state Playing 30");
    ok("wait 2");
    ok("shoot -3 4.5");  // beside the row's end, where nothing pops
    ok("wait 0.3");      // the shot has spent its move; the next bubble has only started toward the cannon
    mainscript& main = *mainscript::Instance;
    ASSERT_EQ(ok("board")["moves"], kMoves - 1);
    const Ref<Object> coming = held_by(main.boxCatapult);
    ASSERT_TRUE(coming);
    ASSERT_EQ(held_by(main.boxSecond), coming) << "the next bubble is still close to its own slot";

    minus_moves_arrive(1);
    ok("wait 2");
    const auto board = ok("board");
    EXPECT_EQ(board["moves"], 1);
    EXPECT_NE(board["loaded"], "") << "one move is left, and so is the bubble for it";
    EXPECT_EQ(board["next"], "");
    const auto played = ok("autoplay casual 1");
    EXPECT_NE(played["result"], "stuck") << played.dump();
    EXPECT_EQ(played["shots"], 1) << played.dump();
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive
