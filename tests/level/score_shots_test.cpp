// A picture of a combo over a small board, for looking at: run with --gtest_also_run_disabled_tests; it goes to the
// temporary folder as combo.png.

#include <filesystem>

#include <gtest/gtest.h>

#include "data/variable_system.h"
#include "level/score_fixture.h"
#include "level/views/score_texts_view.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

// The parameter is the language name, used both to load the texts and to name the picture.
struct ComboShots : ScoreFixture, ::testing::WithParamInterface<const char*> {};

TEST_P(ComboShots, DISABLED_ShowsAComboOverTheBoard) {
    LocalizationManager::GetOrCreate().LoadLocalizedText(GetParam());
    Object& sea = Object::create("background");
    auto& picture = sea.add<SpriteRenderer>(Sprites::get("worlds/beach/background"));
    picture.sorting_layer = "Background";
    picture.order = -100;
    add_score_text_templates();
    build_score_canvas(*level);
    const BallColor kinds[] = {BallColor::blue, BallColor::red, BallColor::green, BallColor::yellow};
    // Colours run in blocks of three columns and shift by one each row: row 0 starts with three
    // blue, then three red, while row 1 starts with red.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 11; ++c) place(r, c, kinds[(r + c / 3) % 4]);
    std::vector<ball*> group{&place(4, 4, BallColor::red), &place(4, 5, BallColor::red), &place(4, 6, BallColor::red)};
    pop_turn(group);
    // The same three bubbles are popped twice, as two scoring turns in a row without a miss
    // between them.
    pop_turn(group);
    seconds_pass(0.3f);
    for (ball* b : group) {
        // The burst is placed from the bubble's position before the bubble is hidden.
        level->explode(0, b->object().position(), true, 0);
        b->object().set_active(false);
    }
    seconds_pass(0.15f);
    // Each language gets its own file, such as combo-Japanese.png. Only the success of the shot is
    // checked, so the look has to be judged by eye.
    EXPECT_TRUE(app.shot(std::filesystem::temp_directory_path() / (std::string("combo-") + GetParam() + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, ComboShots, ::testing::Values("English", "Japanese", "Vietnamese"));

}  // namespace
}  // namespace gb
