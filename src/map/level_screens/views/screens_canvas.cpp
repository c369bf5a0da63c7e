#include "map/level_screens/views/screens_canvas.h"

#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raycaster.h"
#include "ui/screen/fix_resolution_canvas.h"

namespace gb {

namespace {
constexpr int kScreensOrder = 100;  // above the flying score texts (40) and every bubble
}

Object& add_level_screens_canvas() {
    Object& canvas = Object::create("ScreensCanvas");
    canvas.add<Canvas>().order = kScreensOrder;
    canvas.add<Raycaster>();
    // Fitted by the screen's class like the level's bars: by height on tablets, so tall screens keep their ribbons.
    canvas.add<FixResolutionCanvas>();
    return canvas;
}

}  // namespace gb
