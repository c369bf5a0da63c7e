/*
 * Opens the popup before a level and the win screen with fixed example data. Levels, boosts, stars
 * and score are set first, because the call that opens the screen comes right after.
 */
#include "map/level_screens/views/samples.h"

#include "data/design/gift_box.h"
#include "data/variable_system.h"
#include "level/level_data.h"
#include "map/level_screens/form_popup_play.h"
#include "map/level_screens/form_popup_win.h"
#include "map/level_screens/ui_watch_video_gift_box.h"
#include "map/level_screens/views/popup_play_view.h"
#include "map/level_screens/views/win_screen_view.h"

namespace gb {

namespace {
constexpr int kLevel = 26;
constexpr int kScore = 12345;

// Opens a finished win and returns its form, so that a caller can put a further panel on it.
FormPopupWin& won(Object& canvas) {
    FormPopupWin& win = add_win_screen(canvas);
    win.numberStar = 3;
    win.score = kScore;
    win.Open();
    return win;
}
}  // namespace

void open_popup_play_sample(Object& canvas) {
    // The highest level is raised when it is below 26 but not lowered, so further progress is
    // kept.
    if (VariableSystem::LevelMax() < kLevel) VariableSystem::LevelMax(kLevel);
    LevelData::Boost = {2, 5, 3, -4};
    add_popup_play(canvas).LoadDataLevel(kLevel);
}

void open_win_screen_sample(Object& canvas) {
    won(canvas);
}

void open_gift_box_sample(Object& canvas) {
    FormPopupWin& win = won(canvas);
    win.uiGiftBoxWatchVideo->Init({{.type = RewardType::Dragon, .probability = 1, .number = 2}});
}

}  // namespace gb
