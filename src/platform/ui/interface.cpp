/*
 * Registers the per-frame interface work with the loop and answers what is on the screen and what
 * a tap would hit. Hit testing walks the canvases in drawing order, filters their graphics and
 * reverses the result; the tap test then climbs from the front hit to the component that would
 * take the click. The two listing functions lay out the interface first and combine that test with
 * clipping to the screen. The hit tests themselves do no layout, so they answer for positions as
 * the last pass left them.
 */
#include "platform/ui/interface.h"

#include <algorithm>

#include "platform/core/loop.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element_state.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"

namespace gb {

namespace {
// A disabled raycaster counts as none, and so does a null canvas, so a graphic without a canvas is
// never hit.
bool has_raycaster(const Canvas* canvas) {
    if (!canvas) return false;
    for (Raycaster* r : canvas->object().get_all<Raycaster>())
        if (r->enabled()) return true;
    return false;
}

// Every object below the root canvases, once each.
template <class T>
std::vector<T*> all_in_roots() {
    std::vector<T*> out;
    for (Canvas* pass : Canvas::passes())
        if (pass->is_root())
            for (T* one : pass->object().get_all_in_children<T>()) out.push_back(one);
    return out;
}
}  // namespace

void Interface::install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Loop::add_system(Loop::Stage::Input, "interface events", EventSystem::process);
    Loop::add_system(Loop::Stage::Layout, "interface layout", Interface::layout);
}

void Interface::layout() {
    const View view = InterfaceView::current();
    // Canvases come first, because layout groups read sizes that may stretch with the root
    // rectangles set here.
    Canvas::place_all(view);
    LayoutGroup::layout_all();
}

std::vector<Graphic*> Interface::raycast(glm::vec2 screen, const View& view) {
    std::vector<Graphic*> hits;
    for (Canvas* pass : Canvas::passes()) {
        for_each_graphic(*pass, view, [&](Graphic& graphic, const ElementState& state) {
            if (!graphic.raycast_target || !state.blocks_raycasts) return;
            if (state.clip && !state.clip->contains(screen)) return;
            // The hit first: looking up the graphic's canvas and its raycaster costs more, and most graphics miss.
            if (!graphic.hit(graphic.rect_transform().screen_to_local(view, screen))) return;
            if (has_raycaster(graphic.canvas())) hits.push_back(&graphic);
        });
    }
    // Collected back to front as drawn; reversing puts the topmost graphic first, which top_object
    // relies on.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::vector<Graphic*> Interface::raycast(glm::vec2 screen) {
    return raycast(screen, InterfaceView::current());
}

Object* Interface::top_object(glm::vec2 screen) {
    auto hits = raycast(screen);
    return hits.empty() ? nullptr : &hits.front()->object();
}

bool Interface::reaches(glm::vec2 screen, const Button& button) {
    if (!button.active_and_enabled() || !button.interactable()) return false;
    // Climbs from the topmost hit towards the root. The first live, enabled handler that takes
    // Click decides: if it is another component, the button is covered or the click is taken below
    // it. Handlers without the Click bit are passed over, so a label on the button does not block
    // it.
    for (Object* o = top_object(screen); o; o = o->parent())
        for (auto& c : o->components()) {
            auto* handler = dynamic_cast<PointerHandler*>(c.get());
            if (c->removed() || !handler || !c->active_and_enabled()) continue;
            if (handler->pointer_events() & pointer::Click) return c.get() == &button;
        }
    return false;
}

std::vector<ButtonInfo> Interface::buttons() {
    layout();
    const View view = InterfaceView::current();
    const Rect screen{{0, 0}, view.screen_size};
    std::vector<ButtonInfo> out;
    for (Button* button : all_in_roots<Button>()) {
        auto* rect = button->get<RectTransform>();
        if (!rect) continue;
        const Rect bounds = rect->screen_rect(view);
        // A finger lands only on the screen: a button beyond its edge is out of reach, though nothing covers it
        // there, and one across the edge is tapped on its part inside.
        const Rect shown = bounds.intersect(screen);
        if (shown.size.x <= 0 || shown.size.y <= 0 || !reaches(shown.center(), *button)) continue;
        ButtonInfo info{button->role.empty() ? button->object().name() : button->role, {}, shown.center(), bounds.size};
        if (Text* label = button->object().get_in_children<Text>()) info.text = label->text();
        out.push_back(std::move(info));
    }
    return out;
}

std::vector<TextInfo> Interface::texts() {
    layout();
    const View view = InterfaceView::current();
    const Rect screen{{0, 0}, view.screen_size};
    std::vector<TextInfo> out;
    for (Text* text : all_in_roots<Text>()) {
        if (!text->active_and_enabled() || text->text().empty()) continue;
        // The alpha inherited from the element's surroundings multiplies the text's own, so either
        // one at zero hides the text.
        if (element_state(text->object(), view).alpha * text->color().a <= 0) continue;
        if (!text->rect_transform().screen_rect(view).overlaps(screen)) continue;
        TextInfo info{text->text(), text->overflows(), {}, text->shown_lines()};
        for (char32_t c : text->missing_glyphs()) info.missing_glyphs.push_back(unicode::encode(c));
        out.push_back(std::move(info));
    }
    return out;
}

}  // namespace gb
