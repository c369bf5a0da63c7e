// The floating score texts as a player sees them: points leave before the next shot, a kitten's bonus stands out
// from the pops beside it, and every freed kitten has a place of its own on the deck.

#include "level/views/score_texts_view.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "level/score_fixture.h"
#include "level/smooth_move_target.h"
#include "level/views/freed_places_view.h"
#include "platform/ui/text.h"

namespace gb {
namespace {

struct ScoreTexts : ScoreFixture {
    ScoreTexts() {
        add_score_text_templates();
        build_score_canvas(*level);
    }
    // The newest points text on the canvas with this value.
    Text* points(std::string_view value) const {
        Text* found = nullptr;
        for (Object* child : level->CanvasScore->children())
            if (child->name() == "Level/Points" && child->active_self() && child->child_count() > 0)
                if (auto* text = child->child(0).get<Text>(); text && text->text() == value) found = text;
        return found;
    }
};

TEST_F(ScoreTexts, PointsRiseAndAreGoneBeforeTheNextShot) {
    level->PopupScoreforBall(10, {0, 2, 0}, false, 2);
    app.step();
    Text* text = points("10");
    ASSERT_NE(text, nullptr);
    const float shownAt = text->object().parent()->position().y;
    seconds_pass(1.0f);  // a shot's flight and its pops take longer than this
    EXPECT_GT(text->object().parent()->position().y, shownAt) << "the points float up";
    EXPECT_EQ(text->color().a, 0) << "and have faded out";
}

TEST_F(ScoreTexts, AKittensBonusStandsOutFromThePopsBesideIt) {
    level->PopupScoreforBall(10, {0, 2, 0}, false, 2);
    level->PopupScoreforBall(510, {0, 2, 0}, false, 2);
    app.step(2);
    Text* pop = points("10");
    Text* bonus = points("510");
    ASSERT_TRUE(pop && bonus);
    EXPECT_NE(bonus->color(), pop->color());
    EXPECT_GT(bonus->font_size, pop->font_size);
    EXPECT_GT(bonus->object().position().y, pop->object().position().y) << "above the pop, not on it";
    // Handed out again for a plain pop, the same text looks plain.
    seconds_pass(2.5f);
    level->PopupScoreforBall(20, {0, 2, 0}, false, 2);
    app.step(2);
    Text* again = points("20");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->font_size, pop->font_size);
}

// A board falling at once pays every bubble on one spot: like points there add up in one text, which still pays each;
// a popped group's bubbles keep a text each.
TEST_F(ScoreTexts, LikePointsLandingTogetherAddUpInOneText) {
    const int before = level->Score();
    for (int i = 0; i < 12; ++i) {
        const glm::vec3 at{0.05f * static_cast<float>(i % 3), -5.5f, 0};
        i % 2 ? level->PopupDropScore(20, at) : level->PopupScoreforBall(20, at, true, 2);  // paid by the turn, or now
    }
    level->PopupScoreforBall(20, {2.5f, -5.5f, 0}, true, 2);  // farther off: a text of its own
    app.step(2);
    EXPECT_EQ(level->Score(), before + 7 * 20);
    EXPECT_NE(points("240"), nullptr);
    EXPECT_NE(points("20"), nullptr);
    seconds_pass(2.5f);  // gone: new points start their own text
    level->PopupScoreforBall(20, {0, -5.5f, 0}, true, 2);
    app.step(2);
    EXPECT_NE(points("20"), nullptr);
    EXPECT_EQ(points("260"), nullptr);
    // The bubbles of a popped group each show their own.
    for (int i = 0; i < 3; ++i) level->PopupScoreforBall(10, {0.6f * static_cast<float>(i), 2, 0}, false, 2);
    app.step(2);
    EXPECT_EQ(points("30"), nullptr);
}

TEST(FreedPlaces, EveryKittenHasAPlaceOfItsOwnOnTheDeck) {
    const auto places = freed_places();
    ASSERT_EQ(places.size(), static_cast<size_t>(SmoothMove_target::kPlaces));
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_LT(places[i].y, -4) << "below the cannon's mouth, clear of the board";
        EXPECT_LE(std::abs(places[i].x), 3.6f) << "between the walls";
        for (size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(places[i], places[j]), 0.3f) << i << " and " << j;
    }
}

}  // namespace
}  // namespace gb
