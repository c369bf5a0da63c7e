// The turn-based obstacles: countdowns, ghosts, the turtle, ice, gifts and chains.

#include <set>

#include <gtest/gtest.h>

#include "bubble/check_active_ball_countdown.h"
#include "bubble/check_ball_ghost.h"
#include "pop_fixture.h"

namespace gb {
namespace {

struct Obstacle : PopFixture {
    // The colours in play and the item flags are static, so they outlive a fixture. They are
    // emptied here and again in the destructor, so no test starts with another's values or leaves
    // its own behind.
    Obstacle() {
        make_cells(3);
        mainscript::colorsDict.clear();
        LevelData::Id_item = {};
    }
    ~Obstacle() override {
        mainscript::colorsDict.clear();
        LevelData::Id_item = {};
    }
    // Name of the first child, or an empty string for a bubble without one. The tests search it
    // for the number of the picture on show.
    static std::string visual(ball& b) { return b.object().child_count() ? b.object().child(0).name() : ""; }
};

// The armed countdown goes 111, 110, 109 over two misses and is destroyed by the third. The idle
// one has the same start and sees the same misses, so only the arming flag separates them.
TEST_F(Obstacle, AnArmedCountdownStepsDownAtEachMissAndEmptiesTheMetersAtItsEnd) {
    Ref<ball> cd = &place(1, 3, BallColor::ball_holo_clean3);  // "111"
    Ref<ball> idle = &place(1, 6, BallColor::ball_holo_clean3);
    creator->ballCountdown = {cd, idle};
    cd->isActiveCountdown = true;  // it has entered the arming trigger; the other has not
    // The fixture leaves the meters at zero, so they need a value here for the emptying to show.
    level->itemfree = {1, 1, 1, 1};
    settle_board();
    // A lone blue bubble matches nothing and counts as a miss. It is removed afterwards so that
    // the next call finds cell (2, 0) free.
    auto miss = [&] {
        ball& shot = place(2, 0, BallColor::blue);
        settle_board();
        shot.checkNearestColor(false);
        seconds_pass(0.6f);
        Object::destroy(shot.object());
        app.step();
    };
    miss();
    EXPECT_NE(visual(*cd).find("110"), std::string::npos) << visual(*cd);
    miss();
    EXPECT_NE(visual(*cd).find("109"), std::string::npos) << visual(*cd);
    EXPECT_NE(visual(*idle).find("111"), std::string::npos) << "an unarmed countdown ticked";
    // Two ticks have passed and the meter is untouched: only the end of the countdown empties it.
    EXPECT_FLOAT_EQ(level->itemfree[0], 1);
    miss();
    EXPECT_FALSE(alive(cd));
    EXPECT_EQ(level->itemfree, (std::array<float, 4>{0, 0, 0, 0}));
}

TEST_F(Obstacle, ARainbowMissDoesNotTick) {
    Ref<ball> cd = &place(1, 3, BallColor::ball_holo_clean3);
    creator->ballCountdown = {cd};
    cd->isActiveCountdown = true;
    ball& shot = place(2, 0, BallColor::rainbow);
    settle_board();
    shot.checkNearestColor(false);
    seconds_pass(0.6f);
    EXPECT_NE(visual(*cd).find("111"), std::string::npos);
}

TEST_F(Obstacle, AGhostTurnsAfterEveryShot) {
    ball& ghost = place(0, 0, BallColor::ball_ghost_blue_light);
    settle_board();
    // The notification is posted directly, so no shot is needed. The second post checks the way
    // back from dark to light.
    Notifications::post("changeSttGhost");
    seconds_pass(0.2f);
    EXPECT_EQ(ghost.mainColor, BallColor::ball_ghost_blue_dark);
    EXPECT_FALSE(ghost.get<CheckBallGhost>()->isOn);
    EXPECT_NE(visual(ghost).find("118"), std::string::npos);
    Notifications::post("changeSttGhost");
    seconds_pass(0.2f);
    EXPECT_EQ(ghost.mainColor, BallColor::ball_ghost_blue_light);
    EXPECT_TRUE(ghost.get<CheckBallGhost>()->isOn);
}

// A turtle takes a neighbour's colour; with none it takes one in play, and blue when none is in play.
TEST_F(Obstacle, ATurtleTakesAColourThatCanBeMatched) {
    struct Case {
        const char* name;
        BallColor neighbour;  // random: none
        std::vector<int> inPlay;
        std::set<BallColor> expected;
    };
    const Case cases[] = {
        {"red neighbour", BallColor::red, {1}, {BallColor::red}},
        {"target neighbour", BallColor::yellow_target, {1}, {BallColor::yellow}},
        {"none, two in play", BallColor::random, {2, 5}, {BallColor::green, BallColor::violet}},
        {"none, one in play", BallColor::random, {6}, {BallColor::pink}},
        {"none, none in play", BallColor::random, {}, {BallColor::blue}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (ball* b : on_board()) Object::destroy(b->object());
        app.step();
        mainscript::colorsDict.clear();
        // The key is the size before the insert, so {2, 5} is stored as 0 to 2 and 1 to 5.
        for (int colour : k.inPlay)
            mainscript::colorsDict[static_cast<int>(mainscript::colorsDict.size())] = BallColor(colour);
        Ref<ball> turtle = &place(0, 4, BallColor::turtle);
        if (k.neighbour != BallColor::random) place(0, 5, k.neighbour);
        // The shot touches the turtle from the row below, yet its own blue must not count as a
        // neighbour's colour: with 2 and 5 in play only green or violet is accepted.
        ball& shot = place(1, 3, BallColor::blue);
        settle_board();
        // The pick may differ between rounds, so it is repeated. Each round first turns the bubble
        // back into a turtle, because the check before it gave it a colour.
        for (int i = 0; i < 8; ++i) {
            turtle->InitBall(BallColor::turtle, "test");
            ASSERT_TRUE(shot.CheckTurtle());
            EXPECT_TRUE(k.expected.contains(turtle->mainColor)) << to_int(turtle->mainColor);
        }
    }
}

TEST_F(Obstacle, IceTakesThePoppedColour) {
    struct Case {
        BallColor popped;
        BallColor becomes;
    };
    for (Case k :
         {Case{BallColor::red_target, BallColor::red}, Case{BallColor::ball_ghost_green_dark, BallColor::green},
          Case{BallColor::green_mask_off, BallColor::green}, Case{BallColor::pink_plus, BallColor::pink}}) {
        SCOPED_TRACE(to_int(k.popped));
        for (ball* b : on_board()) Object::destroy(b->object());
        app.step();
        ball& ice = place(0, 1, BallColor::ice);
        ball& popped = place(0, 0, k.popped);
        settle_board();
        // Called directly, without a pop sequence. The ice changes within the call, so no time has
        // to pass before the checks.
        popped.checkNextBallItem(popped.mainColor);
        EXPECT_EQ(ice.mainColor, k.becomes);
        EXPECT_EQ(ice.object().tag(), BallColorName(k.becomes));
    }
}

// A gift draws only among outcomes that have something to offer.
TEST_F(Obstacle, AGiftOpensIntoWhatTheLevelCanOffer) {
    // The outcomes in `allowed` are colour numbers. 13 to 16 are open in each case, and a shown
    // item or a colour in play adds a fifth.
    struct Case {
        const char* name;
        std::array<bool, 4> items;
        std::vector<int> inPlay;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {"nothing shown, nothing in play", {}, {}, {13, 14, 15, 16}},
        {"green item shown", {false, true, false, false}, {}, {13, 14, 15, 16, 83}},
        {"red in play", {}, {3}, {13, 14, 15, 16, 73}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LevelData::Id_item = k.items;
        mainscript::colorsDict.clear();
        for (int colour : k.inPlay)
            mainscript::colorsDict[static_cast<int>(mainscript::colorsDict.size())] = BallColor(colour);
        std::set<int> seen;
        for (int i = 0; i < 40; ++i) {
            ball& gift = place(0, 0, BallColor::gift);
            gift.UnboxGift();
            // The gift needs time to open before its new colour can be read.
            seconds_pass(0.6f);
            seen.insert(to_int(gift.mainColor));
            Object::destroy(gift.object());
            app.step();
        }
        for (int made : seen) EXPECT_TRUE(k.allowed.contains(made)) << made;
        // At least three different outcomes in 40 gifts, so a draw stuck on one or two results
        // fails.
        EXPECT_GT(seen.size(), 2u);
        // The set is sorted and the added outcome is the largest, so `rbegin` gives 83 or 73. It
        // has to turn up, not merely be permitted.
        if (k.allowed.size() == 5) {
            EXPECT_TRUE(seen.contains(*k.allowed.rbegin()));
        }
    }
}

TEST_F(Obstacle, APoppedLockReleasesTheChainsInItsLine) {
    ball& lock = place(0, 2, BallColor::blue_lock_0);
    ball& chain = place(0, 3, BallColor::green_chain_0);
    ball& next = place(0, 4, BallColor::red_chain_0);
    ball& slanted = place(0, 1, BallColor::yellow_chain_1);
    settle_board();
    // The release is a routine that advances with time: green is free after 0.2 s, red after 0.4
    // s.
    lock.start_routine(lock.checkNextBallLock(0));
    seconds_pass(0.2f);
    EXPECT_EQ(chain.mainColor, BallColor::green);
    EXPECT_EQ(chain.object().tag(), "green");
    EXPECT_EQ(next.object().tag(), "chain");  // one link at a time
    seconds_pass(0.2f);
    EXPECT_EQ(next.object().tag(), "red");
    // This chain touches the lock too, on its other side, but it is of kind 1 while the lock and
    // the freed chains are of kind 0, so it stays chained.
    EXPECT_EQ(slanted.object().tag(), "chain");
}

}  // namespace
}  // namespace gb
