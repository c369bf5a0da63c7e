#pragma once
// The level scene's controller with its win screen, which every prompt opens when it closes.

#include "../level_screens/screens_fixture.h"
#include "map/level_screens/form_popup_win.h"
#include "map/level_screens/views/win_screen_view.h"

namespace gb {

struct PromptsFixture : ScreensFixture {
    Object& level = Object::create("Level");
    GamePlay& play = level.add<GamePlay>();
    FormPopupWin& win = add_win_screen(canvas);

    PromptsFixture() {
        GamePlay::Instance = play;
        play.formWin = win;
    }
};

}  // namespace gb
