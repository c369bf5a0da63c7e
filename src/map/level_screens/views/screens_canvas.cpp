#include "map/level_screens/views/screens_canvas.h"

#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raycaster.h"

namespace gb {

namespace {
constexpr int kScreensOrder = 100;  // above the flying score texts (40) and every bubble
}

Object& add_level_screens_canvas() {
    Object& canvas = Object::create("ScreensCanvas");
    canvas.add<Canvas>().order = kScreensOrder;
    canvas.add<Raycaster>();
    return canvas;
}

}  // namespace gb
