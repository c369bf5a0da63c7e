// Pictures of the rating, push and tutorial-gift prompts in English, Japanese and Vietnamese at two screen shapes,
// for looking at. Run by hand: --gtest_also_run_disabled_tests --gtest_filter='*PromptShots*'.

#include <filesystem>

#include "../../ui/forms/form_fixture.h"
#include "map/prompts/form_rate.h"
#include "map/prompts/views/samples.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

struct PromptShots : FormFixture {};

TEST_F(PromptShots, DISABLED_WritesEachPromptInThreeLanguages) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "prompts";
    std::filesystem::create_directories(folder);
    const std::pair<const char*, void (*)(Object&)> screens[] = {
        {"rate", open_rate_sample},
        {"rate_thanks",
         [](Object& canvas) {
             open_rate_sample(canvas);
             for (auto* rate : canvas.get_all_in_children<FormRate>()) rate->_SetStarClick(5);
         }},
        {"push", open_push_sample},
        {"gift_tutorial", open_gift_tutorial_sample}};
    for (const char* language : {"English", "Japanese", "Vietnamese"}) {
        LocalizationManager::Install().ChooseLanguage(language);
        for (glm::ivec2 size : {glm::ivec2{720, 1280}, glm::ivec2{540, 1170}}) {
            app.resize(size);
            for (const auto& [name, open] : screens) {
                Object& screen = make_canvas();
                screen.get<Canvas>()->match = size.y * 720 > size.x * 1280 * 1.1f ? 0.0f : 0.5f;
                open(screen);
                seconds_pass(0.6f);
                const auto file = folder / (std::string(name) + "_" + language + "_" + std::to_string(size.x) + ".png");
                EXPECT_TRUE(app.shot(file)) << file;
                Object::destroy(screen);
                frames(1);
            }
        }
    }
    std::printf("shots in %s\n", folder.c_str());
}

}  // namespace
}  // namespace gb
