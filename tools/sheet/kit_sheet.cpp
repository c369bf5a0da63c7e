/*
 * Builds the gallery on a temporary canvas, starts its panel's animator, steps the app until the
 * motion has settled, takes the shot and clears the canvas away.
 */
#include "sheet/kit_sheet.h"

#include "platform/anim/animator.h"
#include "platform/app/headless_app.h"
#include "platform/render/screen.h"
#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "ui/kit/gallery.h"

namespace gb::sheet {
namespace {

constexpr int kSettleFrames = 60;  // the popup's overshoot is over well within a second

}  // namespace

bool write_kit_sheet(HeadlessApp& app, const std::filesystem::path& png) {
    app.resize(glm::ivec2(Screen::kDesignSize));
    Object& canvas = Object::create("Canvas");
    canvas.add<Canvas>();
    Animator& motion = *kit::gallery(canvas).panel.get<Animator>();
    motion.set_bool("Is Show", true);
    motion.set_trigger("Play");
    app.step(kSettleFrames);
    const bool ok = app.shot(png);
    // Destroyed only after the shot; the extra step lets the removal take effect before another
    // sheet uses the app.
    Object::destroy(canvas);
    app.step();
    return ok;
}

}  // namespace gb::sheet
