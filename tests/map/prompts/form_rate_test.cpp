// The rating prompt: which ratings end it for good, how the stars light, and that every way out leads to the
// level-won screen.

#include "map/prompts/form_rate.h"

#include <gmock/gmock.h>

#include "map/prompts/views/rate_view.h"
#include "platform/ui/image.h"
#include "prompts_fixture.h"

namespace gb {
namespace {

struct RatePrompt : PromptsFixture {
    FormRate& rate = add_rate_prompt(canvas);
    RatePrompt() {
        rate.Open();
        seconds_pass(0.5f);
    }
    int lit() const {
        int n = 0;
        for (const auto& star : rate.lstStar) n += star->sprite == rate.sprStarOn;
        return n;
    }
};

TEST_F(RatePrompt, OnlyFourOrFiveStarsEndThePromptAndEveryRatingThanks) {
    const struct {
        int stars;
        int lit;
        bool rated;
        bool special;  // the last star still shows its special face
    } cases[] = {{1, 1, false, true}, {3, 3, false, true}, {4, 4, true, true}, {5, 5, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        Prefs::erase_all();
        rate.Open();
        seconds_pass(0.5f);
        EXPECT_EQ(rate.lstStar.back()->sprite, rate.sprStarSpecial);
        ASSERT_TRUE(tap_and_settle("FormRate/star" + std::to_string(c.stars)));
        EXPECT_EQ(lit(), c.lit);
        EXPECT_EQ(Prefs::get_int(FormRate::kRatedKey), c.rated ? 1 : 0);
        EXPECT_EQ(rate.lstStar.back()->sprite == rate.sprStarSpecial, c.special);
        EXPECT_TRUE(reachable("FormRate/ok"));
        EXPECT_FALSE(reachable("FormRate/close"));  // a rating is answered by thanks, not by leaving
        EXPECT_FALSE(rate.objTutorial->active_self());
    }
}

TEST_F(RatePrompt, TheRateButtonEndsThePromptWhateverTheRating) {
    rate._SetStarClick(2);
    rate._RateUsClick();
    EXPECT_EQ(Prefs::get_int(FormRate::kRatedKey), 1);
}

TEST_F(RatePrompt, ClosingLetsTheBodyShrinkThenOpensTheWinScreen) {
    ASSERT_TRUE(tap_and_settle("FormRate/close"));
    EXPECT_TRUE(rate.isOpened);  // the body is still shrinking away
    EXPECT_FALSE(win.isOpened);
    seconds_pass(0.5f);
    EXPECT_TRUE(win.isOpened);
    seconds_pass(1);
    EXPECT_FALSE(rate.isOpened);
}

TEST_F(RatePrompt, TheThankYouButtonOpensTheWinScreen) {
    ASSERT_TRUE(tap_and_settle("FormRate/star5"));
    seconds_pass(0.5f);
    ASSERT_TRUE(tap_and_settle("FormRate/ok"));
    EXPECT_TRUE(win.isOpened);
    seconds_pass(1);
    EXPECT_FALSE(rate.isOpened);
}

}  // namespace
}  // namespace gb
