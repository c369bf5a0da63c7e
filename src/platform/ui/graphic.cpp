/*
 * Collects an element's triangles, split into runs of one texture and blending, and ties a drawn
 * component to its rectangle and canvas. Code that fills a mesh calls use() before the quads it
 * should affect; each_run() later replays the runs in order over the placed vertices. A run stores
 * only where it starts and ends where the next one begins.
 */
#include "platform/ui/graphic.h"

#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace gb {

// Corners go clockwise from the top left, as in the overload below; hi.y takes the top texture row
// because texture y runs down.
void GraphicMesh::quad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uv_top_left, glm::vec2 uv_bottom_right, Color color) {
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({{lo.x, hi.y}, uv_top_left, color});
    vertices.push_back({{hi.x, hi.y}, {uv_bottom_right.x, uv_top_left.y}, color});
    vertices.push_back({{hi.x, lo.y}, uv_bottom_right, color});
    vertices.push_back({{lo.x, lo.y}, {uv_top_left.x, uv_bottom_right.y}, color});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void GraphicMesh::quad(const glm::vec2 (&corners)[4], glm::vec2 uv_top_left, glm::vec2 uv_bottom_right, Color color) {
    const int base = static_cast<int>(vertices.size());
    const glm::vec2 uv[4] = {
        uv_top_left, {uv_bottom_right.x, uv_top_left.y}, uv_bottom_right, {uv_top_left.x, uv_bottom_right.y}};
    for (int k = 0; k < 4; ++k) vertices.push_back({corners[k], uv[k], color});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

// Dropping the empty run first lets A, B, A with nothing drawn in B carry on the first A run.
void GraphicMesh::use(TextureId run_texture, Blend blend) {
    if (!runs.empty() && runs.back().first_index == indices.size()) runs.pop_back();  // nothing drawn in it yet
    if (!runs.empty() && runs.back().texture == run_texture && runs.back().blend == blend) return;
    runs.push_back({vertices.size(), indices.size(), run_texture, blend});
}

void GraphicMesh::clear() {
    texture = kWhiteTexture;
    vertices.clear();
    indices.clear();
    runs.clear();
}

void GraphicMesh::each_run(Blend blend, std::span<const Vertex> placed, const DrawRun& draw) const {
    if (runs.empty()) {
        draw(texture, blend, placed, indices);
        return;
    }
    // Indices count from the start of the mesh, but draw gets a slice of the vertices: in a run
    // whose first vertex is 4, indices 4, 5, 6 become 0, 1, 2. A run must therefore not index
    // vertices before its own.
    std::vector<int> local;
    Run current{0, 0, texture, blend};
    const auto flush = [&](size_t vertex_end, size_t index_end) {
        if (index_end <= current.first_index) return;
        local.clear();
        for (size_t i = current.first_index; i < index_end; ++i)
            local.push_back(indices[i] - static_cast<int>(current.first_vertex));
        draw(current.texture, current.blend, placed.subspan(current.first_vertex, vertex_end - current.first_vertex),
             local);
    };
    for (const Run& run : runs) {
        flush(run.first_vertex, run.first_index);
        current = run;
    }
    flush(placed.size(), indices.size());
}

void Graphic::awake() {
    rect_transform();
}

// Adds the component when it is absent, so even this const call can change the object; awake()
// relies on that.
RectTransform& Graphic::rect_transform() const {
    if (auto* rect = get<RectTransform>()) return *rect;
    return object().add<RectTransform>();
}

Canvas* Graphic::canvas() const {
    for (const Object* o = &object(); o; o = o->parent())
        for (Canvas* c : o->get_all<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

bool Graphic::hit(glm::vec2 local) const {
    return rect_transform().rect().contains(local);
}

}  // namespace gb
