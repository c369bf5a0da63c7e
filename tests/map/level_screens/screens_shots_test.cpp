// Pictures of the pre-level popup, the win screen and its gift box in English, German and Japanese on a tablet, an
// ordinary and a long phone, for looking at. Run by hand: --gtest_also_run_disabled_tests
// --gtest_filter='*LevelScreenShots*'.

#include <filesystem>

#include "../../ui/forms/form_fixture.h"
#include "map/level_screens/ui_watch_video_gift_box.h"
#include "map/level_screens/views/samples.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

struct LevelScreenShots : FormFixture {};

TEST_F(LevelScreenShots, DISABLED_WritesEachScreenInThreeLanguages) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "level_screens";
    std::filesystem::create_directories(folder);
    const std::pair<const char*, void (*)(Object&)> screens[] = {
        {"popup_play", open_popup_play_sample},
        {"win", open_win_screen_sample},
        {"gift_box", open_gift_box_sample},
        {"win_buttons", [](Object& canvas) {
             open_gift_box_sample(canvas);
             for (auto* box : canvas.get_all_in_children<UIWatchVideoGiftBox>()) box->_CloseClick();
         }}};
    for (const char* language : {"English", "German", "Japanese"}) {
        LocalizationManager::Install().ChooseLanguage(language);
        for (glm::ivec2 size : {glm::ivec2{720, 960}, glm::ivec2{720, 1280}, glm::ivec2{720, 1680}}) {
            app.resize(size);
            for (const auto& [name, open] : screens) {
                Object& screen = make_canvas();
                // As the scenes fit their canvas: a long screen matches the design width.
                screen.get<Canvas>()->match = size.y * 720 > size.x * 1280 * 1.1f ? 0.0f : 0.5f;
                open(screen);
                seconds_pass(2.5f);
                const auto file = folder / (std::string(name) + "_" + language + "_" + std::to_string(size.x) + "x" +
                                            std::to_string(size.y) + ".png");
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
