// The rainbow and the dragon once they settle: what each clears and spares, the hold of the level for Poseidon,
// and the counts of booster uses that lead to a pack offer.

#include <gtest/gtest.h>

#include "boosters/god_sea.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "level/spend_pack_offer.h"
#include "platform/prefs/prefs.h"
#include "pop_fixture.h"

namespace gb {
namespace {

struct Poseidon : GodSea {
    int acts = 0;
    void Active() override { ++acts; }
};

struct RainbowDragon : PopFixture {
    // Level 30 is outside both tutorials, which the cases below put at level 12 for the rainbow
    // and 22 for the dragon, so uses count unless a test changes the level.
    RainbowDragon() {
        VariableSystem::levelCurrent = 30;
        DataCache::dataUsingItemCache = {};
        Prefs::erase(kKeyOpenPackSpendUser);
        make_cells(12);
        level->Balls = board;
    }
    // A popped bubble may be gone already, flagged, or waiting for its object to be destroyed, and
    // each counts. The empty reference is tested first because the other two checks go through it.
    bool popped(const Ref<ball>& b) { return !b || b->isdestroy || b->object().destroying(); }
};

TEST_F(RainbowDragon, ARainbowPopsEveryColourGroupItTouchesWithTheIceAndLocksInReach) {
    // The references for red and green are to the members of each pair that do not touch the
    // rainbow, so their loss shows that the pop runs through the whole group.
    Ref<ball> red = place(0, 0, BallColor::red);
    place(0, 1, BallColor::red);
    Ref<ball> blue = place(0, 2, BallColor::blue);
    place(0, 3, BallColor::blue);
    Ref<ball> green = place(2, 0, BallColor::green);
    place(1, 0, BallColor::green);
    Ref<ball> ice = place(1, 2, BallColor::ice);
    Ref<ball> lock = place(2, 2, BallColor::violet_lock_0);
    Ref<ball> iron = place(2, 1, BallColor::iron);
    // Same colour as a popped group, but columns 4 to 6 between them are empty, so this catches a
    // rainbow that clears by colour instead of by contact.
    Ref<ball> farRed = place(0, 7, BallColor::red);
    ball& rainbow = place(1, 1, BallColor::rainbow);
    settle_board();

    ASSERT_TRUE(rainbow.RainbowOrDragonSettles());
    EXPECT_EQ(level->ComboCount(), 1) << "one combo step for the whole clearing";
    seconds_pass(0.3f);
    for (const Ref<ball>& gone : {red, blue, green, ice, lock}) EXPECT_TRUE(popped(gone)) << gone->object().name();
    EXPECT_FALSE(popped(iron)) << "iron is none of the tags a rainbow eats";
    EXPECT_FALSE(popped(farRed)) << "a group it does not touch stays";
}

TEST_F(RainbowDragon, ARainbowOpensAGiftAndLeavesAVineWrappedBubbleUnpopped) {
    Ref<ball> gift = place(0, 1, BallColor::gift);
    Ref<ball> wrapped = place(1, 0, BallColor::convolve_red_2);
    ball& rainbow = place(1, 1, BallColor::rainbow);
    settle_board();
    rainbow.DestroyRainBow();
    seconds_pass(1.0f);
    // The checks below read through this reference, so a gift that was destroyed must end the test
    // here.
    ASSERT_TRUE(gift);
    EXPECT_NE(gift->mainColor, BallColor::gift) << "the gift opened into what it held";
    EXPECT_FALSE(popped(gift));
    EXPECT_FALSE(popped(wrapped));
}

TEST_F(RainbowDragon, RainbowUsesAreCountedOutsideItsTutorialAndMiniGamesAndTheFifthChoosesItsPack) {
    struct Case {
        const char* where;
        int level;
        bool miniGame;
        int counted;
    };
    for (const Case c :
         {Case{"level 30", 30, false, 1}, Case{"its tutorial", 12, false, 0}, Case{"a mini game", 30, true, 0}}) {
        // Each case starts from zero, so the expected count is 0 or 1 whatever the case before it
        // did.
        DataCache::dataUsingItemCache = {};
        VariableSystem::levelCurrent = c.level;
        state->isMiniGameYourIsland = c.miniGame;
        place(5, 5, BallColor::rainbow).RainbowOrDragonSettles();
        EXPECT_EQ(DataCache::dataUsingItemCache.timesUsingRainbow, c.counted) << c.where;
    }
    // The last case leaves the mini game on, and uses four and five would not be counted with it.
    state->isMiniGameYourIsland = false;
    VariableSystem::levelCurrent = 30;
    // Starting from 3, the next rainbow makes 4 and leaves the preference at 0; the one after
    // makes 5 and writes 1.
    DataCache::dataUsingItemCache.timesUsingRainbow = 3;
    place(6, 5, BallColor::rainbow).RainbowOrDragonSettles();
    EXPECT_EQ(Prefs::get_int(kKeyOpenPackSpendUser), 0) << "the fourth use";
    place(7, 5, BallColor::rainbow).RainbowOrDragonSettles();
    EXPECT_EQ(Prefs::get_int(kKeyOpenPackSpendUser), 1) << "the fifth use chooses the rainbow pack";
}

TEST_F(RainbowDragon, ADragonHoldsTheLevelThenPopsAllBelowItsLineButMalIronAndReaction) {
    auto& poseidon = state->object().add<Poseidon>();
    state->GodSea = poseidon;
    Ref<ball> high = place(2, 0, BallColor::red);  // 6 rows up: 3.12 above the dragon
    // Five rows up at 0.52 a row is 2.6 above the dragon. This one pops and the one at 3.12 stays,
    // so the line lies between the two.
    Ref<ball> struck = place(3, 0, BallColor::red);
    Ref<ball> gift = place(6, 0, BallColor::gift);
    // Iron, mal and reaction all lie below the line, so only their kind can spare them, while the
    // high red is spared by its height.
    Ref<ball> iron = place(5, 0, BallColor::iron);
    Ref<ball> mal = place(7, 0, BallColor::mal);
    Ref<ball> reaction = place(7, 2, BallColor::reaction_0);
    Ref<ball> below = place(9, 0, BallColor::blue);
    ball& dragon = place(8, 1, BallColor::dragon);
    // Marks the dragon as coming from the booster bar. Settling counts the use and clears the
    // mark.
    level->isUsingDragonball = true;
    settle_board();

    ASSERT_TRUE(dragon.RainbowOrDragonSettles());
    EXPECT_EQ(state->GameStatus(), GameState::WaitForItem);
    EXPECT_TRUE(state->isSuper);
    EXPECT_EQ(poseidon.acts, 1);
    EXPECT_EQ(poseidon.balls.get(), &dragon);
    EXPECT_EQ(DataCache::dataUsingItemCache.timesUsingGodSea, 1);
    EXPECT_FALSE(level->isUsingDragonball);

    seconds_pass(9.0f);
    EXPECT_FALSE(popped(struck)) << "Poseidon's act plays first";
    // The strike must fall between 9.0 and 9.4 s after settling. The hold then ends between 14.0
    // and 14.4 s, which the further 5 s below just covers.
    seconds_pass(0.4f);
    for (const Ref<ball>& gone : {struck, gift, below}) EXPECT_TRUE(popped(gone)) << gone->object().name();
    for (const Ref<ball>& kept : {high, iron, mal, reaction}) EXPECT_FALSE(popped(kept)) << kept->object().name();
    EXPECT_EQ(state->GameStatus(), GameState::WaitForItem);
    seconds_pass(5.0f);
    EXPECT_EQ(state->GameStatus(), GameState::Playing) << "the hold ends 5 s after the strike";
}

TEST_F(RainbowDragon, OnlyADragonFromTheBarOutsideItsTutorialIsCounted) {
    struct Case {
        const char* where;
        int level;
        bool fromBar;
        int counted;
        // In the tutorial the use is not counted and the mark stays set, so the flag is checked
        // apart from the count.
        bool flagAfter;
    };
    for (const Case c : {Case{"from the bar", 30, true, 1, false}, Case{"four items", 30, false, 0, false},
                         Case{"its tutorial", 22, true, 0, true}}) {
        DataCache::dataUsingItemCache = {};
        VariableSystem::levelCurrent = c.level;
        level->isUsingDragonball = c.fromBar;
        place(5, 5, BallColor::dragon).RainbowOrDragonSettles();
        EXPECT_EQ(DataCache::dataUsingItemCache.timesUsingGodSea, c.counted) << c.where;
        EXPECT_EQ(level->isUsingDragonball, c.flagAfter) << c.where;
    }
}

TEST_F(RainbowDragon, LoadingKeepsEveryPlainColourToRestore) {
    // Blue and pink are the first and last of the six plain colours by value, so both ends of the
    // range are tried.
    for (BallColor plain : {BallColor::blue, BallColor::violet, BallColor::pink}) {
        // Wipes the colour kept by the pass before, so the check can only succeed if this load
        // stores its own.
        level->LastColor = BallColor::random;
        ball& shot = load(plain);
        shot.SetBoost(BoostType::RainBow);
        EXPECT_EQ(shot.mainColor, BallColor::rainbow);
        EXPECT_EQ(shot.object().tag(), "Rainbow");
        EXPECT_EQ(level->LastColor, plain) << BallColorName(plain);
        // The shot is already a rainbow here, so storing its current kind again would lose the
        // plain colour.
        shot.SetBoost(BoostType::Dragon);
        EXPECT_EQ(shot.object().tag(), "dragon");
        EXPECT_EQ(level->LastColor, plain) << "a rainbow's kind is not a colour to restore";
    }
}

}  // namespace
}  // namespace gb
