// Partner item bubbles: what the items put on the loaded bubble make of it, what cancelling a rainbow or dragon
// gives back, and what each blast clears when an item bubble settles.

#include <cmath>

#include <gtest/gtest.h>

#include "data/init_script.h"
#include "data/variable_system.h"
#include "platform/core/templates.h"
#include "platform/prefs/prefs.h"
#include "pop_fixture.h"

namespace gb {
namespace {

constexpr BoostType kRed = BoostType::RedBallBoost, kGreen = BoostType::GreenBallBoost,
                    kBlue = BoostType::BlueBallBoost, kYellow = BoostType::YellowBallBoost;

struct Items : PopFixture {
    Items() {
        VariableSystem::levelCurrent = 35;
        Prefs::set_int("RainBow", 0);
        Prefs::set_int("Dragon", 0);
    }
    ~Items() override { VariableSystem::levelCurrent = 0; }

    // A full board of rows 0 to rows - 1 in one colour, the given cells holding other kinds.
    void fill(int rows, BallColor colour = BallColor::green) {
        make_cells(rows + 2);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < creatorBall::columns; ++c)
                if (!(r % 2 == 1 && c == creatorBall::columns - 1)) place(r, c, colour);
    }
    ball& put(int row, int col, BallColor kind) {
        if (Ref<Object> old = cell(row, col).Busy()) Object::destroy(*old);
        return place(row, col, kind);
    }
    bool held(int row, int col) {
        Ref<Object> b = cell(row, col).Busy();
        return b && !b->destroying() && b->layer() == kBall;
    }
    // Sets the item off as a settled shot does, and lets its blasts and pops run out.
    void set_off(ball& item) {
        settle_board();
        level->nextShoot = true;
        ASSERT_TRUE(item.ItemBall());
        seconds_pass(3);
    }
};

TEST_F(Items, TheItemsOnTheLoadedBubbleDecideItsTagAndTheSplitShot) {
    struct Case {
        const char* name;
        std::vector<BoostType> applied;
        const char* tag;
        bool split;
    };
    const Case cases[] = {
        {"fire", {kRed}, "item_fire", false},
        {"sun", {kYellow}, "item_sun", true},
        {"red green", {kRed, kGreen}, "item_r_g", false},
        {"blue sun", {kBlue, kYellow}, "item_b_y", true},
        {"red green blue", {kRed, kGreen, kBlue}, "item_r_g_b", false},
        {"sun last on red green", {kRed, kGreen, kYellow}, "item_r_g_y", true},
        {"green completes the triple", {kRed, kYellow, kGreen}, "item_r_g_y", false},
        {"all four", {kRed, kGreen, kBlue, kYellow}, "dragon", false},
        {"all four, sun first", {kYellow, kRed, kGreen, kBlue}, "dragon", false},
    };
    make_cells(2);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ball& shot = load(BallColor::blue);
        level->yellowBall = false;
        level->count_holo = 0;
        for (BoostType t : k.applied) shot.SetBoost(t);
        EXPECT_EQ(shot.object().tag(), k.tag);
        EXPECT_EQ(level->yellowBall, k.split);
        EXPECT_EQ(level->count_holo, static_cast<int>(k.applied.size()));
        if (std::string_view(k.tag) == "dragon") {
            EXPECT_EQ(shot.mainColor, BallColor::dragon);
        }
        Object::destroy(shot.object());
    }
}

// Violet and pink bubbles used to leave a stale colour, or kind 0 which has no record, to restore.
TEST_F(Items, EveryPlainColourIsKeptToRestoreAfterARainbowOrDragon) {
    make_cells(2);
    for (BallColor colour :
         {BallColor::blue, BallColor::green, BallColor::red, BallColor::yellow, BallColor::violet, BallColor::pink}) {
        ball& shot = load(colour);
        shot.InitBall(colour, "test");
        level->LastColor = BallColor::random;
        shot.SetBoost(BoostType::RainBow);
        EXPECT_EQ(level->LastColor, colour) << BallColorName(colour);
        EXPECT_EQ(shot.object().tag(), "Rainbow");
        Object::destroy(shot.object());
    }
    ball& item = load(BallColor::blue);
    item.SetBoost(kRed);
    level->LastColor = BallColor::green;
    item.SetBoost(kGreen);
    EXPECT_EQ(level->LastColor, BallColor::green) << "an item bubble has no colour to keep";
}

// A partner item replaces a loaded rainbow or dragon; only one that came out of a stock goes back to it.
TEST_F(Items, AnItemOnARainbowOrDragonRefundsOnlyOneTakenFromAStock) {
    make_cells(2);
    struct Case {
        const char* name;
        BoostType special;
        bool madeInTheQueue;
        int level;
        int rainbows, dragons;
    };
    const Case cases[] = {
        {"rainbow from the bar", BoostType::RainBow, false, 35, 1, 0},
        {"dragon from the bar", BoostType::Dragon, false, 35, 0, 1},
        {"free rainbow of the queue", BoostType::RainBow, true, 12, 0, 0},
        {"free dragon of its tutorial level", BoostType::Dragon, false, 22, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Prefs::set_int("RainBow", 0);
        Prefs::set_int("Dragon", 0);
        VariableSystem::levelCurrent = k.level;
        ball& shot = load(BallColor::red);
        if (k.madeInTheQueue) catapult->busy.reset();
        shot.SetBoost(k.special);
        catapult->busy = shot.object();
        level->isUsingDragonball = k.special == BoostType::Dragon;
        shot.SetBoost(kRed);
        EXPECT_EQ(Prefs::get_int("RainBow"), k.rainbows);
        EXPECT_EQ(Prefs::get_int("Dragon"), k.dragons);
        EXPECT_EQ(shot.object().tag(), "item_fire");
        EXPECT_FALSE(level->isUsingDragonball);
        Object::destroy(shot.object());
        app.step();
    }
    // A dragon made of four items was never in a stock.
    ball& four = load(BallColor::red);
    for (BoostType t : {kRed, kGreen, kBlue, kYellow}) four.SetBoost(t);
    ASSERT_EQ(four.object().tag(), "dragon");
    four.SetBoost(kRed);
    EXPECT_EQ(Prefs::get_int("Dragon"), 0);
}

TEST_F(Items, FirePopsEverythingWithinReachButIronAndOpensGifts) {
    fill(9);
    ball& fire = put(4, 5, BallColor::item_fire);
    put(2, 5, BallColor::iron);  // it keeps the gift below hanging
    ball& gift = put(3, 4, BallColor::gift);
    Ref<ball> opened(gift);
    const int combo = level->ComboCount();
    set_off(fire);
    EXPECT_FALSE(held(4, 5));
    EXPECT_FALSE(held(4, 4));
    EXPECT_FALSE(held(5, 5));
    EXPECT_FALSE(held(2, 4)) << "two rows up lies within 1.1";
    EXPECT_TRUE(held(2, 5)) << "iron stays";
    EXPECT_TRUE(held(4, 2)) << "three cells away is out of reach";
    EXPECT_TRUE(held(8, 5));
    ASSERT_TRUE(alive(opened)) << "a gift is opened, not popped";
    EXPECT_NE(opened->object().tag(), "gift");
    EXPECT_EQ(level->ComboCount(), combo + 1);
    EXPECT_TRUE(level->nextShoot);
    EXPECT_TRUE(level->listBallActived.empty());
    EXPECT_FALSE(state->isSuper) << "the super turn has ended";
}

TEST_F(Items, TheSunShotAndTheBoardSunReachTheirOwnRadius) {
    fill(9);
    ball& sun = put(4, 5, BallColor::item_sun);
    set_off(sun);
    EXPECT_FALSE(held(4, 4));
    EXPECT_FALSE(held(3, 5));
    EXPECT_TRUE(held(4, 3));
    EXPECT_TRUE(held(2, 5));
}

TEST_F(Items, WaterClearsItsRowAndSetsOffTheItemsInIt) {
    fill(9);
    ball& water = put(4, 1, BallColor::item_water);
    put(4, 9, BallColor::item_fire);
    put(4, 5, BallColor::reaction_0);
    set_off(water);
    for (int c = 0; c < creatorBall::columns; ++c)
        if (c != 5) {
            EXPECT_FALSE(held(4, c)) << c;
        }
    EXPECT_TRUE(held(4, 5)) << "a bouncer stays";
    EXPECT_FALSE(held(3, 9)) << "the fire it reached blew up in turn";
    EXPECT_TRUE(held(3, 1)) << "the rows around the water stay";
    EXPECT_TRUE(held(5, 1));
    EXPECT_TRUE(level->nextShoot);
}

TEST_F(Items, TreeClearsThreeUnitsOfItsColumn) {
    fill(10);
    ball& tree = put(8, 5, BallColor::item_tree);
    set_off(tree);
    for (int r : {6, 4, 2}) EXPECT_FALSE(held(r, 5)) << r;
    for (int r : {7, 5, 3}) EXPECT_FALSE(held(r, 4) || held(r, 5)) << "odd rows straddle the column: " << r;
    EXPECT_TRUE(held(1, 5)) << "beyond three units up";
    EXPECT_TRUE(held(0, 5));
    EXPECT_TRUE(held(8, 4)) << "the cells beside it stay";
    EXPECT_TRUE(held(8, 6));
    EXPECT_TRUE(held(9, 5));
}

// Combinations with blue pop whole bands of rows, gifts included, and leave iron, mal and bouncers.
struct Bands : Items, ::testing::WithParamInterface<std::pair<std::vector<BoostType>, int>> {};

TEST_P(Bands, PopEveryKindButIronWithinTheirRows) {
    const auto& [applied, reach] = GetParam();
    const int top = 5 - reach;  // iron and mal in the band's top row keep hanging from the row above
    fill(6 + reach);
    put(5, 0, BallColor::gift);
    put(top, 9, BallColor::iron);
    put(top, 10, BallColor::mal);
    ball& shot = put(5, 5, BallColor::green);
    for (BoostType t : applied) shot.SetBoost(t);
    set_off(shot);
    for (int r = top; r <= 5 + reach; ++r) EXPECT_FALSE(held(r, 1)) << r;
    EXPECT_TRUE(held(top - 1, 1));
    EXPECT_FALSE(held(5, 0)) << "a band pops gifts";
    EXPECT_TRUE(held(top, 9)) << "iron stays";
    EXPECT_TRUE(held(top, 10)) << "mal stays";
}

// The five-row blasts used to list their band effects after collecting, so that only the spared bubbles showed one.
TEST_F(Items, AFiveRowBlastShowsItsEffectOnEveryBubbleOfItsBand) {
    int shown = 0;
    Templates::add("Test/BandEffect", [&shown](Object&) { ++shown; });
    level->Explode_pref.assign(9, "");
    level->Explode_pref[1] = "Test/BandEffect";
    fill(9);
    put(5, 9, BallColor::iron);
    ball& shot = put(5, 5, BallColor::green);
    for (BoostType t : {kRed, kGreen, kYellow}) shot.SetBoost(t);  // five rows, no water: the band effect alone
    settle_board();
    int band = 0;
    for (const ball* b : on_board())
        if (b != &shot && std::abs(b->object().position().y - shot.object().position().y) < 1.2f) ++band;
    ASSERT_GT(band, 40);
    set_off(shot);
    EXPECT_GE(shown, band);
}

INSTANTIATE_TEST_SUITE_P(Items, Bands,
                         ::testing::Values(std::pair{std::vector<BoostType>{kRed, kBlue}, 1},
                                           std::pair{std::vector<BoostType>{kBlue, kYellow}, 1},
                                           std::pair{std::vector<BoostType>{kRed, kGreen, kBlue}, 2},
                                           std::pair{std::vector<BoostType>{kRed, kBlue, kYellow}, 2}));

}  // namespace
}  // namespace gb
