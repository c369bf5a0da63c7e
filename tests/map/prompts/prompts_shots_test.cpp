// Pictures of the rating, push and tutorial-gift prompts in English, Japanese and Vietnamese at two screen shapes,
// for looking at. Run by hand: --gtest_also_run_disabled_tests --gtest_filter='*PromptShots*'.

#include "../../ui/forms/form_fixture.h"
#include "map/prompts/form_rate.h"
#include "map/prompts/views/samples.h"

namespace gb {
namespace {

struct PromptShots : FormFixture {};

TEST_F(PromptShots, DISABLED_WritesEachPromptInThreeLanguages) {
    const ShotScreen screens[] = {{"rate", open_rate_sample, 0.6f},
                                  {"rate_thanks",
                                   [](Object& canvas) {
                                       open_rate_sample(canvas);
                                       for (auto* rate : canvas.get_all_in_children<FormRate>()) rate->_SetStarClick(5);
                                   },
                                   0.6f},
                                  {"push", open_push_sample, 0.6f},
                                  {"gift_tutorial", open_gift_tutorial_sample, 0.6f}};
    shoot_screens("prompts", screens, {"English", "Japanese", "Vietnamese"}, {{720, 1280}, {540, 1170}});
}

}  // namespace
}  // namespace gb
