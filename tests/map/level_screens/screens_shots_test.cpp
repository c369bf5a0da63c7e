// Pictures of the pre-level popup, the win screen and its gift box in English, German and Japanese on a tablet, an
// ordinary and a long phone, for looking at. Run by hand: --gtest_also_run_disabled_tests
// --gtest_filter='*LevelScreenShots*'.

#include "../../ui/forms/form_fixture.h"
#include "map/level_screens/ui_watch_video_gift_box.h"
#include "map/level_screens/views/samples.h"

namespace gb {
namespace {

struct LevelScreenShots : FormFixture {};

TEST_F(LevelScreenShots, DISABLED_WritesEachScreenInThreeLanguages) {
    const ShotScreen screens[] = {{"popup_play", open_popup_play_sample},
                                  {"win", open_win_screen_sample},
                                  {"gift_box", open_gift_box_sample},
                                  {"win_buttons", [](Object& canvas) {
                                       open_gift_box_sample(canvas);
                                       for (auto* box : canvas.get_all_in_children<UIWatchVideoGiftBox>())
                                           box->_CloseClick();
                                   }}};
    shoot_screens("level_screens", screens);
}

}  // namespace
}  // namespace gb
