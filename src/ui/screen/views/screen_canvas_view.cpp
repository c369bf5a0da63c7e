/*
 * Assembles the objects a scene starts with, each from a new Object plus its components, and
 * returns them for the caller to build on.
 */
#include "ui/screen/views/screen_canvas_view.h"

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raycaster.h"
#include "ui/screen/fix_resolution_canvas.h"
#include "ui/screen/set_aspect_ratio.h"

namespace gb {

Camera& add_main_camera() {
    Object& eye = Object::create("Main Camera");
    eye.set_tag("MainCamera");
    return eye.add<Camera>();
}

Object& add_screen_canvas(const ScreenCanvasSpec& spec) {
    Object& canvas = Object::create(spec.name);
    canvas.add<Canvas>().order = spec.order;
    canvas.add<Raycaster>();
    canvas.add<FixResolutionCanvas>();
    // SetAspectRatio makes itself current when it awakes, so among several such canvases the last
    // to awake is read.
    if (spec.follows_aspect) canvas.add<SetAspectRatio>();
    return canvas;
}

}  // namespace gb
