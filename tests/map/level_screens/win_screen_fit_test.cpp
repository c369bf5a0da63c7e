// The win screen fits the level's screens canvas on every screen shape: nothing of its frame or ribbon is cut off.

#include <gmock/gmock.h>

#include "map/level_screens/views/samples.h"
#include "map/level_screens/views/screens_canvas.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/rect_transform.h"
#include "screens_fixture.h"

namespace gb {
namespace {

// At each of three portrait sizes the test resizes the app, opens the sample win screen on a new
// canvas and compares the screen rectangles of panel and ribbon with the view's four edges. The
// sizes share the width 720 and differ in height, so the shape runs from 3:4 to 3:7.
struct WinScreenFit : ScreensFixture {};

TEST_F(WinScreenFit, FrameAndRibbonStayOnTabletsOrdinaryAndLongPhones) {
    for (glm::ivec2 size : {glm::ivec2{720, 960}, glm::ivec2{720, 1280}, glm::ivec2{720, 1680}}) {
        app.resize(size);
        Object& screens = add_level_screens_canvas();
        open_win_screen_sample(screens);
        // The rectangles are read only after 2.5 s, so they show where the parts come to rest
        // rather than a moment of the opening.
        seconds_pass(2.5f);
        for (const char* part : {"FormPopupWin/Panel", "FormPopupWin/Panel/Ribbon"}) {
            const Object* shown = screens.find_child(part);
            ASSERT_NE(shown, nullptr) << part;
            const Rect r = shown->get<RectTransform>()->screen_rect(InterfaceView::current());
            EXPECT_GE(r.min.y, 0) << part << " at " << size.x << "x" << size.y;
            EXPECT_GE(r.min.x, 0) << part << " at " << size.x << "x" << size.y;
            EXPECT_LE(r.max().y, size.y) << part << " at " << size.x << "x" << size.y;
            EXPECT_LE(r.max().x, size.x) << part << " at " << size.x << "x" << size.y;
        }
        // Each size gets its own canvas; without the destroy, the second size would already have
        // two win screens in the scene.
        Object::destroy(screens);
        frames(1);
    }
}

}  // namespace
}  // namespace gb
