#include "map/level_screens/views/screens_canvas.h"

#include "platform/core/object.h"
#include "ui/screen/views/screen_canvas_view.h"

namespace gb {

namespace {
constexpr int kScreensOrder = 100;  // above the flying score texts (40) and every bubble
}

Object& add_level_screens_canvas() {
    // Fitted by the screen's class like the level's bars: by height on tablets, so tall screens keep their ribbons.
    return add_screen_canvas({.name = "ScreensCanvas", .order = kScreensOrder, .follows_aspect = false});
}

}  // namespace gb
