// Pictures of the level's end screens in English, German and Japanese on a tablet, an ordinary and a long phone, for
// looking at. Run by hand: --gtest_also_run_disabled_tests --gtest_filter='*LevelExitShots*'.

#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "../../ui/forms/form_fixture.h"
#include "map/level_screens/views/level_exit_samples.h"
#include "platform/ui/canvas.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

struct LevelExitShots : FormFixture {};

TEST_F(LevelExitShots, DISABLED_WritesEachScreenInThreeLanguages) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "level_exits";
    std::filesystem::create_directories(folder);
    const std::pair<const char*, void (*)(Object&)> screens[] = {{"pause", open_pause_sample},
                                                                 {"quit", open_quit_sample},
                                                                 {"game_over", open_game_over_sample},
                                                                 {"boss", open_boss_sample},
                                                                 {"thanks", open_partner_thanks_sample},
                                                                 {"cheer", open_partner_cheer_sample},
                                                                 {"gift_box_win", open_gift_box_win_sample}};
    for (const char* language : {"English", "German", "Japanese"}) {
        LocalizationManager::Install().ChooseLanguage(language);
        for (glm::ivec2 size : {glm::ivec2{720, 960}, glm::ivec2{720, 1280}, glm::ivec2{720, 1680}}) {
            app.resize(size);
            for (const auto& [name, open] : screens) {
                Object& screen = make_canvas();
                screen.get<Canvas>()->match = size.y * 720 > size.x * 1280 * 1.1f ? 0.0f : 0.5f;
                open(screen);
                // The game-over buttons are in and the cheer is not yet over; the gift-box panel has its box.
                seconds_pass(std::string_view(name) == "gift_box_win" ? 5.5f : 2.6f);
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
