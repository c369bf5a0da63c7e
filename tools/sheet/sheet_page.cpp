/*
 * Maps page pixels onto a world seen by one camera and onto a canvas of the same size, so that
 * pictures and labels given in the same coordinates line up. The constructor resizes the app and
 * makes both roots; place(), panel() and label() hang objects under them, and write() steps once
 * before the shot.
 */
#include "sheet/sheet_page.h"

#include "platform/app/headless_app.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace gb::sheet {
namespace {

constexpr float kUnitsPerPixel = 0.01f;

// Page y runs down and world y up, hence the sign: page (100, 200) is world (1, -2).
glm::vec2 to_world(glm::vec2 page) {
    return {page.x * kUnitsPerPixel, -page.y * kUnitsPerPixel};
}

SpriteRef flat() {
    // Looked up first, so that later panels and pages share the one registered sprite.
    if (SpriteRef s = Sprites::find("sheet/flat")) return s;
    return Sprites::add({.name = "sheet/flat", .size = {100, 100}});
}

}  // namespace

SheetPage::SheetPage(HeadlessApp& app, glm::ivec2 size) : m_app(app), m_size(size) {
    m_app.resize(size);
    m_world = &Object::create("sheet");
    Object& eye = Object::create("Main Camera", m_world);
    eye.set_tag("MainCamera");
    eye.set_position(to_world(glm::vec2(size) / 2.0f));
    Camera& camera = eye.add<Camera>();
    // Half the page's height in world units: a page 1000 pixels high gives 5.
    camera.size = size.y * kUnitsPerPixel / 2;
    camera.background = kPage;

    m_canvas = &Object::create("labels");
    m_canvas->add<Canvas>().reference_resolution = glm::vec2(size);
}

SheetPage::~SheetPage() {
    Object::destroy(*m_world);
    Object::destroy(*m_canvas);
    m_app.step();
}

Object& SheetPage::place(const std::string& name, glm::vec2 at, float scale) {
    Object& o = Object::create(name, m_world);
    o.set_position(to_world(at));
    o.set_local_scale(scale);
    return o;
}

void SheetPage::panel(glm::vec2 top_left, glm::vec2 size, Color color) {
    Object& o = place("panel", top_left + size / 2.0f);
    // The flat sprite is 100 pixels square, so a 250 by 50 panel is scaled by 2.5 and 0.5.
    o.set_local_scale(size / 100.0f);
    auto& r = o.add<SpriteRenderer>(flat());
    r.set_color(color);
    r.order = -1000;
}

void SheetPage::label(const std::string& text, glm::vec2 top_left, glm::vec2 size, int font_size) {
    Object& o = Object::create("label", m_canvas);
    // Anchor and pivot are both the top left corner, so only y changes sign.
    o.add<RectTransform>(RectSpec{.anchor_min = {0, 1},
                                  .anchor_max = {0, 1},
                                  .pivot = {0, 1},
                                  .position = {top_left.x, -top_left.y},
                                  .size = size});
    Text& t = o.add<Text>();
    t.font_size = font_size;
    t.max_size = font_size;
    t.min_size = 8;
    t.best_fit = true;
    t.wrap = false;
    t.alignment = Align::MiddleLeft;
    t.set_color(kInk);
    t.set_text(text);
}

bool SheetPage::write(const std::filesystem::path& png) {
    m_app.step();
    return m_app.shot(png);
}

}  // namespace gb::sheet
