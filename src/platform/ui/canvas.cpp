/*
 * Fits root screen canvases to the view and turns the graphics of each pass into meshes for the
 * draw list. Enabled canvases enter themselves in a shared list, from which passes() takes the
 * drawing order and place_all() the roots. draw() takes vertices to the screen through the
 * objects' world matrices, so place() must have set the canvas's position and scale first. A
 * nested canvas without override sorting adds nothing in its own draw(), as the pass above it
 * visits its graphics.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>

#include "platform/core/object.h"
#include "platform/ui/element_state.h"
#include "platform/ui/graphic.h"
#include "platform/ui/interface.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/rect_transform.h"

namespace gb {

namespace {
// The enabled canvases, in the order they were enabled, as they stand among Renderer::all(): a frame looks for them
// several times, and the renderers are mostly the scene's sprites.
std::vector<Canvas*>& live_canvases() {
    static std::vector<Canvas*> live;
    return live;
}
}  // namespace

float Canvas::scale_factor(glm::vec2 screen_size) const {
    // Blended as logarithms, so that doubling and halving cancel out: a 1440 x 640 screen for a
    // 720 x 1280 design gives 1 and -1, and match 0.5 makes the scale 1, where averaging 2 and 0.5
    // would give 1.25.
    const float by_width = std::log2(screen_size.x / reference_resolution.x);
    const float by_height = std::log2(screen_size.y / reference_resolution.y);
    return std::exp2(by_width + (by_height - by_width) * match);
}

bool Canvas::is_root() const {
    for (const Object* o = object().parent(); o; o = o->parent())
        for (Canvas* c : o->get_all<Canvas>())
            if (c->enabled()) return false;
    return true;
}

bool Canvas::sorts_itself() const {
    return override_sorting || is_root();
}

const Canvas& Canvas::sorting_canvas() const {
    // The search starts at this canvas itself. When neither it nor one above is enabled and sorts
    // itself, it answers for itself.
    for (const Object* o = &object(); o; o = o->parent())
        for (Canvas* c : o->get_all<Canvas>())
            if (c->enabled() && c->sorts_itself()) return *c;
    return *this;
}

RectTransform& Canvas::rect_transform() const {
    if (auto* rect = get<RectTransform>()) return *rect;
    return object().add<RectTransform>();
}

void Canvas::awake() {
    rect_transform();
}

void Canvas::on_enable() {
    Renderer::on_enable();
    // The list holds plain pointers, so on_disable() has to take this one out again before the
    // canvas goes away.
    live_canvases().push_back(this);
    Interface::install();
    place(InterfaceView::current());
}

void Canvas::on_disable() {
    std::erase(live_canvases(), this);
    Renderer::on_disable();
}

void Canvas::place(const View& view) {
    RectTransform& rect = rect_transform();
    const bool screen_root = mode == Mode::Screen && is_root();
    // Done before the return below, so that a root switched from Screen to World loses its mark
    // too.
    if (rect.m_root != screen_root) {
        rect.m_root = screen_root;
        rect.m_applied = false;
    }
    if (!screen_root) return;
    Object& o = object();
    const float scale = scale_factor(view.screen_size);
    // The inverse view takes the middle of the screen back to the world point that the camera
    // shows there.
    const glm::vec2 centre(glm::inverse(view.world_to_screen) * glm::vec3(view.screen_size / 2.0f, 1));
    const glm::vec2 parent_scale = o.parent() ? o.parent()->lossy_scale() : glm::vec2(1);
    // World units per canvas unit, with the parent's scale divided out: at scale 1.5 and 100
    // pixels per unit that is 0.015, and under a parent scaled by 2 the local scale is 0.0075.
    const glm::vec2 local_scale = glm::vec2(scale / view.pixels_per_unit) / parent_scale;
    if (glm::vec2(o.position()) != centre) o.set_position(centre);
    if (o.rotation() != 0) o.set_rotation(0);
    if (o.local_scale() != local_scale) o.set_local_scale(local_scale);
    // The rectangle is in canvas units: a 1080 x 2400 screen at scale 1.5 makes it 720 x 1600.
    rect.make_root(view.screen_size / scale);
}

void Canvas::draw(DrawList& list, const View& view) {
    if (!sorts_itself()) return;
    const SortKey key = sort_key();
    const Rect screen{{0, 0}, view.screen_size};
    GraphicMesh mesh;
    std::vector<Vertex> placed;
    for_each_graphic(*this, view, [&](Graphic& graphic, const ElementState& state) {
        if (graphic.invisible(state.alpha)) return;
        mesh.clear();
        graphic.populate(mesh);
        if (mesh.indices.empty()) return;
        const glm::mat3 to_screen = view.world_to_screen * graphic.object().world_matrix();
        placed.clear();
        // Starts inside out, so that the first vertex sets both corners.
        glm::vec2 lo{1e30f}, hi{-1e30f};
        for (const Vertex& v : mesh.vertices) {
            Vertex out = v;
            out.position = glm::vec2(to_screen * glm::vec3(v.position, 1));
            out.color.a *= state.alpha;
            lo = glm::min(lo, out.position);
            hi = glm::max(hi, out.position);
            placed.push_back(out);
        }
        const Rect bounds = Rect::from_corners(lo, hi);
        // Drops only what lies wholly outside the screen or the clip; a graphic partly inside is
        // added whole, with the clip in its style.
        if (!bounds.overlaps(screen) || (state.clip && !bounds.overlaps(*state.clip))) return;
        DrawList::Style style{key, mesh.texture, graphic.blend, std::nullopt};
        if (state.clip)
            style.clip = ClipRect{state.clip->min.x, state.clip->min.y, state.clip->size.x, state.clip->size.y};
        // One graphic may use several textures or blends. Each run overwrites these two in the
        // style, while the sort key and clip stay the same.
        mesh.each_run(graphic.blend, placed, [&](TextureId texture, Blend blend, auto vertices, auto indices) {
            style.texture = texture;
            style.blend = blend;
            list.add_mesh(style, vertices, indices);
        });
    });
}

std::vector<Canvas*> Canvas::passes() {
    std::vector<Canvas*> out;
    for (Canvas* c : live_canvases())
        if (c->visible && c->sorts_itself()) out.push_back(c);
    // Stable, so canvases with equal keys stay in the order they were enabled.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sort_key() < b->sort_key(); });
    return out;
}

void Canvas::place_all(const View& view) {
    const std::vector<Canvas*>& live = live_canvases();
    for (size_t i = 0; i < live.size(); ++i)
        if (live[i]->is_root()) live[i]->place(view);
}

}  // namespace gb
