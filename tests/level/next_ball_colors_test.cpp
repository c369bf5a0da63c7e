/*
 * Checks which colour a new shooter bubble gets and how bubbles already queued are recoloured when
 * the board changes. The tests lay a few bubbles by hand, usually have the level collect the
 * colours in play into mainscript::colorsDict, then either draw through createFirstBall or fill
 * slots and call SetColorsForNewBall. Board, level weights and slots are state the level object
 * reads, so they must be set before the draw or the recolouring.
 */
#include <set>

#include <gtest/gtest.h>

#include "data/variable_system.h"
#include "level/score_fixture.h"

namespace gb {
namespace {

struct NextColours : ScoreFixture {
    Grid* second = nullptr;
    Grid* first = nullptr;

    // Level 30 stays clear of level 4, where a colour may repeat, and firstball is off so that
    // draws do not start with the level's first colour. Tests that need either set it themselves.
    NextColours() {
        VariableSystem::levelCurrent = 30;
        state->set_GameStatus(GameState::Playing);
        level->firstball = false;
        LevelData::firstColor = 0;
        LevelData::colorsDict = {{0, BallColor::blue}, {1, BallColor::red}, {2, BallColor::green}};
        LevelData::percent_colors = {{BallColor::blue, 1}, {BallColor::red, 1}, {BallColor::green, 1}};
        second = &slot("boxSecond", level->boxSecond);
        first = &slot("boxFirst", level->boxFirst);
    }
    // Creates a tagged slot object and stores it in the level's own reference, so the level's code
    // and the test work on the same Grid.
    Grid& slot(const char* name, Ref<Object>& into) {
        Object& o = Object::create(name);
        o.set_tag("Box");
        into = o;
        return o.add<Grid>();
    }
    BallColor next() {
        // An empty result reads as BallColor::random, so comparing it with an expected plain
        // colour fails without dereferencing null.
        Ref<Object> made = level->createFirstBall(glm::vec3(0, -3.15f, 0), "1");
        return made ? made->get<ball>()->mainColor : BallColor::random;
    }
    // A queued bubble of the kind in the slot.
    ball& queue(Grid& slot, BallColor kind) {
        Ref<Object> made = creator->createBall(slot.object().position(), BallColor::blue, true, 1);
        ball& b = *made->get<ball>();
        // The bubble is created blue and then turned into the wanted kind, which lets the same
        // path serve items, rainbow and dragon. It counts as queued once the slot's busy refers to
        // it.
        b.InitBall(kind, "test");
        slot.busy = made;
        return b;
    }
};

// Green weighs 1000 against 1 and 1 but is not on the board, so a draw by weight alone would
// almost surely show it within 60 tries.
TEST_F(NextColours, OnlyColoursOnTheBoardAreDrawnWhateverTheirWeight) {
    place(0, 0, BallColor::blue);
    place(0, 1, BallColor::red);
    LevelData::percent_colors = {{BallColor::blue, 1}, {BallColor::red, 1}, {BallColor::green, 1000}};
    std::set<BallColor> seen;
    for (int i = 0; i < 60; ++i) seen.insert(next());
    EXPECT_EQ(seen, (std::set<BallColor>{BallColor::blue, BallColor::red}));
}

TEST_F(NextColours, ASingleColourRepeatsAndTwoNeverFollowThemselves) {
    place(0, 0, BallColor::green);
    level->GetColorsInGame();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(next(), BallColor::green);

    place(0, 1, BallColor::red);
    // The colours in play must be collected again after red is placed. With two of them and no
    // repeats, the draws have to alternate.
    level->GetColorsInGame();
    BallColor before = next();
    for (int i = 0; i < 30; ++i) {
        const BallColor now = next();
        EXPECT_NE(now, before);
        before = now;
    }
}

TEST_F(NextColours, OnLevelsFourAndElevenAColourMayFollowItself) {
    VariableSystem::levelCurrent = 4;
    place(0, 0, BallColor::green);
    place(0, 1, BallColor::red);
    level->GetColorsInGame();
    bool repeated = false;
    BallColor before = next();
    // Stops at the first repeat. If both colours were equally likely, 60 draws without one would
    // have a chance of about 1 in 2^60.
    for (int i = 0; i < 60 && !repeated; ++i) {
        const BallColor now = next();
        repeated = now == before;
        before = now;
    }
    EXPECT_TRUE(repeated);
}

TEST_F(NextColours, TheFirstShooterBubbleTakesTheLevelsFirstColourOnce) {
    place(0, 0, BallColor::blue);
    place(0, 1, BallColor::green);
    // Red is missing from the board, so the first red comes from the level's setting. That draw
    // clears firstball, and the next 20 go back to blue and green.
    LevelData::firstColor = 3;
    level->firstball = true;
    EXPECT_EQ(next(), BallColor::red);
    EXPECT_FALSE(level->firstball);
    for (int i = 0; i < 20; ++i) EXPECT_NE(next(), BallColor::red);
}

// Only chained, iron or special bubbles left: nothing on the board to weigh.
TEST_F(NextColours, WithNoPlainColourLeftTheDrawFallsBackInsteadOfFailing) {
    place(0, 0, BallColor::iron);
    level->GetColorsInGame();
    ASSERT_TRUE(mainscript::colorsDict.empty());
    // Sources are removed one at a time to show the order of fallbacks: with both colour maps
    // empty the weights give pink, and with the weights gone too the result is blue.
    LevelData::colorsDict.clear();
    LevelData::percent_colors = {{BallColor::pink, 3}};
    EXPECT_EQ(next(), BallColor::pink) << "the colours with a weight";
    LevelData::percent_colors.clear();
    EXPECT_EQ(next(), BallColor::blue) << "blue when the level has none";
    mainscript::colorsDict = {{0, BallColor::yellow}};
    EXPECT_EQ(level->createFirstBallAuthority({0, 0, 0}, LevelData::percent_colors)->get<ball>()->mainColor,
              BallColor::yellow)
        << "the colours in play first";
}

TEST_F(NextColours, AfterAWinNewBubblesTakeTheLevelsColoursAndLeaveTheLastOne) {
    place(0, 0, BallColor::blue);
    level->GetColorsInGame();
    creator->lastColor = BallColor::blue;
    state->set_GameStatus(GameState::Win);
    // Yellow is only in the level's own colours while the board holds blue, so the result tells
    // which of the two was used.
    LevelData::colorsDict = {{0, BallColor::yellow}};
    EXPECT_EQ(next(), BallColor::yellow);
    EXPECT_EQ(creator->lastColor, BallColor::blue);
}

TEST_F(NextColours, TheColoursInPlayAreReadFromTheBoardLayerInTheOrderMet) {
    place(0, 0, BallColor::red);
    place(0, 1, BallColor::blue);
    place(0, 2, BallColor::red);
    ball& off = place(0, 3, BallColor::green);
    // Layer 13 takes the green bubble out of the count though it still has its cell. The second
    // red adds no entry, leaving red at 0 and blue at 1.
    off.object().set_layer(13);  // falling
    EXPECT_TRUE(level->GetColorsInGame());
    EXPECT_EQ(mainscript::colorsDict, (std::map<int, BallColor>{{0, BallColor::red}, {1, BallColor::blue}}));
    EXPECT_FALSE(level->GetColorsInGame()) << "the same number of colours is no change";
}

TEST_F(NextColours, AQueuedBubbleOfAColourThatLeftIsRecoloured) {
    place(0, 0, BallColor::blue);
    level->GetColorsInGame();
    ball& loaded = queue(*catapult, BallColor::red);
    ball& waiting = queue(*second, BallColor::green);
    ball& last = queue(*first, BallColor::blue);
    // Blue is the only colour in play, so the replacement for red and green is certain despite the
    // random draw.
    level->SetColorsForNewBall("test");
    EXPECT_EQ(loaded.mainColor, BallColor::blue);
    EXPECT_EQ(waiting.mainColor, BallColor::blue);
    EXPECT_EQ(last.mainColor, BallColor::blue);
}

TEST_F(NextColours, AnItemBubbleBeforeTheQueueStopsTheRecolouring) {
    place(0, 0, BallColor::blue);
    level->GetColorsInGame();
    queue(*catapult, BallColor::item_fire);
    // Green is not in play and would turn blue if the pass went on beyond the item in the
    // catapult.
    ball& waiting = queue(*second, BallColor::green);
    level->SetColorsForNewBall("test");
    EXPECT_EQ(waiting.mainColor, BallColor::green);
}

// A loaded rainbow or Poseidon bubble came out of the player's stock; it stays, and the rest of the queue is
// still recoloured.
TEST_F(NextColours, ALoadedRainbowOrPoseidonIsKeptAndTheQueueRecoloured) {
    place(0, 0, BallColor::blue);
    level->GetColorsInGame();
    // Each round puts three new bubbles in the slots, so the second kind does not meet a queue
    // that is already blue.
    for (BallColor kind : {BallColor::rainbow, BallColor::dragon}) {
        ball& loaded = queue(*catapult, kind);
        ball& waiting = queue(*second, BallColor::green);
        ball& last = queue(*first, BallColor::red);
        level->SetColorsForNewBall("test");
        EXPECT_EQ(loaded.mainColor, kind);
        EXPECT_EQ(waiting.mainColor, BallColor::blue);
        EXPECT_EQ(last.mainColor, BallColor::blue);
    }
}

}  // namespace
}  // namespace gb
