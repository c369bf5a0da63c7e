// The kind table that the level scene carries, and how a bubble takes a kind from it.

#include <string>

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "bubble/check_active_ball_countdown.h"
#include "bubble/check_ball_ghost.h"
#include "level/ball_dice.h"
#include "level/canon_ani.h"
#include "level/convolve_ball.h"
#include "level/targetanimation.h"
#include "level/vines_ball.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/content/resources.h"
#include "platform/core/bus.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"

namespace gb {
namespace {

// The table is indexed from 0 while kinds count from 1, so kind k lies at index k - 1. A kind
// added to or moved within either list on its own shifts the names after it, and the loop below
// reports each number that no longer fits.
TEST(KindTable, EveryKindHasItsRecordWithTheTagsTheRulesTest) {
    auto table = dataBall::Load();
    ASSERT_TRUE(table);
    // This is an assertion rather than an expectation because the indexing below relies on the
    // size.
    ASSERT_EQ(table->size(), 159u);
    for (int kind = 1; kind <= kBallKinds; ++kind)
        EXPECT_EQ((*table)[kind - 1].Name, BallColorName(static_cast<BallColor>(kind))) << kind;

    struct Case {
        BallColor kind;
        const char* tag;
        int chain;
        bool target;
    };
    // Chains and locks share the tag of their group and keep their colour in chain_Color, 3 for
    // red and 6 for pink here; the other kinds listed have 0 there. Many special kinds carry a
    // plain colour as their tag, so a rule that tests the tag treats them as that colour.
    const Case cases[] = {
        {BallColor::blue, "blue", 0, false},
        {BallColor::red_target, "red", 0, true},
        {BallColor::item_sun, "item_sun", 0, false},
        {BallColor::reaction_1, "reaction", 0, false},
        {BallColor::yellow_rand, "yellow", 0, false},
        {BallColor::red_chain_2, "chain", 3, false},
        {BallColor::pink_lock_0, "lock", 6, false},
        {BallColor::greeb_sub, "green", 0, false},
        {BallColor::rainbow, "Rainbow", 0, false},
        {BallColor::dragon, "dragon", 0, false},
        {BallColor::holo_yellow, "yellow", 0, false},
        {BallColor::canon_off, "canon", 0, false},
        {BallColor::blue_mask_off, "blue_mask", 0, false},
        {BallColor::blue_mask_on, "blue", 0, false},
        {BallColor::ball_holo_clean4, "ball_holo_clean", 0, false},
        {BallColor::ball_ghost_purple_dark, "violet", 0, false},
        {BallColor::alfred_target, "red", 0, true},
        {BallColor::balloon_pink, "balloon_pink", 0, false},
        {BallColor::dice_violet, "violet", 0, false},
        {BallColor::convolve_on, "convolve", 0, false},
        {BallColor::convolve_yellow_2, "yellow", 0, false},
    };
    for (const Case& c : cases) {
        const data& record = (*table)[to_int(c.kind) - 1];
        EXPECT_EQ(record.tag, c.tag) << record.Name;
        EXPECT_EQ(record.chain_Color, c.chain) << record.Name;
        EXPECT_EQ(record.target, c.target) << record.Name;
    }
    // Chains and locks lie in lines of three angles, so each chain must match a lock of its angle.
    EXPECT_EQ((*table)[to_int(BallColor::green_chain_1) - 1].rotation.z, 60);
    EXPECT_EQ((*table)[to_int(BallColor::green_lock_1) - 1].rotation.z, 60);
}

// Each case spoils one spot in the real table's text, and Parse must then return nothing and set
// the error to exactly the path of the field. The patterns match character by character, so a
// change in the resource's spacing or key order breaks them too.
TEST(KindTable, AFaultyTableIsRefusedNamingTheField) {
    auto text = Resources::text(dataBall::kResource);
    ASSERT_TRUE(text);
    struct Case {
        std::string from, to, field;
    };
    // Only the first match is replaced, so each path names the first record that fits: green is
    // kind 2, hence kinds[1]. The extra empty record is reported as "kinds", the list itself, and
    // not as a missing field of kinds[0]. A target of 1 is refused because a number does not pass
    // for a boolean.
    const Case cases[] = {
        {"\"Name\": \"green\"", "\"Name\": \"grene\"", "kinds[1].Name"},
        {"\"tag\": \"iron\"", "\"tag\": \"\"", "kinds[16].tag"},
        {"\"chain_Color\": 2, \"score_exp\"", "\"chain_Color\": 0, \"score_exp\"", "kinds[34].chain_Color"},
        {"\"target\": true", "\"target\": 1", "kinds[6].target"},
        {"{\"kinds\": [", "{\"kinds\": [{},", "kinds"},
        {"{\"kinds\"", "{kinds", "not JSON"},
    };
    for (const Case& c : cases) {
        std::string broken = *text;
        const auto at = broken.find(c.from);
        // Without a match, replace would throw on npos, so the case stops here and names the
        // pattern that is gone.
        ASSERT_NE(at, std::string::npos) << c.from;
        broken.replace(at, c.from.size(), c.to);
        std::string error;
        EXPECT_FALSE(dataBall::Parse(broken, error)) << c.field;
        EXPECT_EQ(error, c.field);
    }
}

struct Kinds : BoardFixture {};

TEST_F(Kinds, ABubbleTakesTagColourAndVisualOfItsKind) {
    struct Case {
        BallColor kind;
        const char* tag;
        BallColor colour;
    };
    // A lock or chain gives up its own kind for the plain colour in mainColor, while pink_target
    // keeps its kind there and is pink only by its tag.
    const Case cases[] = {
        {BallColor::violet, "violet", BallColor::violet},         {BallColor::red_lock_1, "lock", BallColor::red},
        {BallColor::yellow_chain_0, "chain", BallColor::yellow},  {BallColor::iron, "iron", BallColor::iron},
        {BallColor::pink_target, "pink", BallColor::pink_target},
    };
    ball& b = place_at({0, 0}, BallColor::blue);
    for (const Case& c : cases) {
        b.InitBall(c.kind, "test");
        // The single visual is demanded only after a frame has run since the change of kind.
        app.step();
        EXPECT_EQ(b.object().tag(), c.tag);
        EXPECT_EQ(b.mainColor, c.colour) << c.tag;
        EXPECT_EQ(b.isTarget, c.kind == BallColor::pink_target);
        ASSERT_EQ(b.object().child_count(), 1u) << "the old visual goes";
        EXPECT_EQ(b.object().child(0).name(), ball_visual_name(to_int(c.kind)));
    }
}

TEST_F(Kinds, BehavioursComeWithTheirKindsAndStay) {
    ball& b = place_at({0, 0}, BallColor::ball_ghost_red_dark);
    ASSERT_TRUE(b.get<CheckBallGhost>());
    EXPECT_FALSE(b.get<CheckBallGhost>()->isOn) << "even ghosts are dark";
    b.InitBall(BallColor::ball_ghost_red_light, "test");
    EXPECT_TRUE(b.get<CheckBallGhost>()->isOn);
    // The second ghost kind reuses the component that the first one added.
    EXPECT_EQ(b.object().get_all<CheckBallGhost>().size(), 1u);
    b.InitBall(BallColor::ball_holo_clean9, "test");
    b.InitBall(BallColor::dice_red, "test");
    b.InitBall(BallColor::blue, "test");
    // The bubble is plain blue by now, so having one of these components does not tell its present
    // kind.
    EXPECT_TRUE(b.get<CheckBallGhost>() && b.get<CheckActiveBallCountdown>() && b.get<BallDice>());
}

// What later rules find on a kind's visual.
TEST_F(Kinds, VisualsCarryTheBehavioursOfTheirKinds) {
    auto visual = [&](BallColor kind) -> Object& { return place_at({0, 0}, kind).object().child(0); };
    // The ID 2 is also the number of the kind green.
    EXPECT_EQ(visual(BallColor::green_target).get<targetanimation>()->ID, 2) << "a cat in its bubble's colour";
    EXPECT_TRUE(visual(BallColor::curly_target).get<targetanimation>()->isPartnerball);
    EXPECT_FALSE(visual(BallColor::green).get<targetanimation>());
    EXPECT_TRUE(visual(BallColor::canon_off).get<canon_ani>());
    EXPECT_TRUE(visual(BallColor::convolve_on).get<ConvolveBall>());
    EXPECT_TRUE(visual(BallColor::convolve_pink_2).get<VinesBall>());
}

// Both signals go into one list, so their order can be compared as well as their arrival.
struct Listener : Component {
    std::vector<std::string> heard;
    void awake() override {
        Notifications::subscribe(*this, "stopAll", &Listener::stopAll);
        Notifications::subscribe(*this, "Play_dragon", &Listener::Play_dragon);
    }
    void stopAll() { heard.push_back("stopAll"); }
    void Play_dragon() { heard.push_back("Play_dragon"); }
};

TEST_F(Kinds, ADragonSignalsTheLevelInOrder) {
    // The listener must exist before the dragon is placed: the signals go out during the placing,
    // and no frame runs before the check.
    auto& listener = Object::create("listener").add<Listener>();
    place_at({0, 0}, BallColor::dragon);
    // Comparing the whole list also fails on a signal sent twice.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"stopAll", "Play_dragon"}));
}

TEST_F(Kinds, DestroyedHidesTheVisualAndTheCircle) {
    ball& b = place_at({0, 0}, BallColor::green);
    b.set_Destroyed(true);
    EXPECT_TRUE(b.Destroyed());
    EXPECT_FALSE(b.get<CircleCollider>()->enabled());
    EXPECT_FALSE(b.object().child(0).active_self());
}

TEST_F(Kinds, EdgeCellsOfShiftedRowsWidenTheirBox) {
    make_cells(2);
    struct Case {
        int row, col;
        glm::vec2 offset, size;
    };
    // Shifted rows have 11 cells, so columns 0 and 10 are their ends. At column 0 the box spans
    // -0.7 to 0.3 instead of -0.3 to 0.3: the inner edge stays and the extra 0.4 points outwards.
    const Case cases[] = {
        {1, 0, {-0.2f, 0}, {1, 0.45f}},
        {1, 10, {0.2f, 0}, {1, 0.45f}},
        {1, 5, {0, 0}, {0.6f, 0.45f}},
        {0, 0, {0, 0}, {0.6f, 0.45f}},
    };
    for (const Case& c : cases) {
        const auto* box = place(c.row, c.col, BallColor::red).get<BoxCollider>();
        EXPECT_EQ(box->offset(), c.offset) << c.row << "," << c.col;
        EXPECT_EQ(box->size(), c.size) << c.row << "," << c.col;
    }
}

// Every kind on one board, for the eye too: every visual finds its baked picture.
TEST_F(Kinds, EveryKindShowsItsPictureOnTheBoard) {
    // Even rows hold 12 cells and odd rows 11, so 14 rows give 84 + 77 = 161 cells, enough for the
    // table's 159 records; 13 rows would give only 150.
    make_cells(14);
    int kind = 0;
    for (const Ref<Box>& square : creator->squares) {
        // An empty square is skipped before the count goes up, so it uses up no kind. Counting
        // goes on past the last kind, which the check after the loop needs.
        if (!square || ++kind > kBallKinds) continue;
        ball& b = place(square.get()->row, square.get()->col, static_cast<BallColor>(kind));
        // A picture, or for the animated kinds a skeleton that loaded.
        Object& visual = b.object().child(0);
        if (auto* figure = visual.get<SkeletonAnimation>()) {
            EXPECT_TRUE(figure->valid()) << BallColorName(static_cast<BallColor>(kind));
            continue;
        }
        auto* picture = visual.get<SpriteRenderer>();
        ASSERT_TRUE(picture) << kind;
        EXPECT_FALSE(Sprites::is_missing(picture->sprite)) << BallColorName(static_cast<BallColor>(kind));
    }
    EXPECT_GT(kind, kBallKinds) << "the board holds every kind";
    // The picture is written only when the variable holds a path, so an ordinary run leaves no
    // file.
    if (const char* out = std::getenv("GLINTBAY_SHOT")) {
        EXPECT_TRUE(app.shot(out));
    }
}

}  // namespace
}  // namespace gb
