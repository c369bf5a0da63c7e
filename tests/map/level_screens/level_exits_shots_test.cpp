// Pictures of the level's end screens in English, German and Japanese on a tablet, an ordinary and a long phone, for
// looking at. Run by hand: --gtest_also_run_disabled_tests --gtest_filter='*LevelExitShots*'.

#include <gtest/gtest.h>

#include "../../ui/forms/form_fixture.h"
#include "map/level_screens/views/level_exit_samples.h"

namespace gb {
namespace {

struct LevelExitShots : FormFixture {};

TEST_F(LevelExitShots, DISABLED_WritesEachScreenInThreeLanguages) {
    // The game-over buttons are in and the cheer is not yet over; the gift-box panel has its box.
    const ShotScreen screens[] = {{"pause", open_pause_sample, 2.6f},
                                  {"quit", open_quit_sample, 2.6f},
                                  {"game_over", open_game_over_sample, 2.6f},
                                  {"boss", open_boss_sample, 2.6f},
                                  {"thanks", open_partner_thanks_sample, 2.6f},
                                  {"cheer", open_partner_cheer_sample, 2.6f},
                                  {"gift_box_win", open_gift_box_win_sample, 5.5f}};
    shoot_screens("level_exits", screens);
}

}  // namespace
}  // namespace gb
