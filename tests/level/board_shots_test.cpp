// Pictures of built boards, for looking at: run with --gtest_also_run_disabled_tests; they go to the temporary
// folder as board-<level>.png.

#include <filesystem>

#include <gtest/gtest.h>

#include "level/board_fixture.h"
#include "platform/app/headless_app.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"

namespace gb {
namespace {

struct BoardShots : testing::BoardFixture, ::testing::WithParamInterface<int> {};

TEST_P(BoardShots, DISABLED_ShowsTheBoardAfterTheIntro) {
    HeadlessApp screen;
    Object& sea = Object::create("background");
    auto& picture = sea.add<SpriteRenderer>(Sprites::get("worlds/beach/background"));
    picture.sorting_layer = "Background";
    picture.order = -100;
    build(GetParam());
    seconds_pass(12);
    ASSERT_EQ(state(), GameState::PreTutorial);
    const auto file = std::filesystem::temp_directory_path() / ("board-" + std::to_string(GetParam()) + ".png");
    EXPECT_TRUE(screen.shot(file));
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardShots, ::testing::Values(1, 30, 200, 800, 801, 867));

}  // namespace
}  // namespace gb
