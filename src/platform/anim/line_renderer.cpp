/*
 * Turns a list of points into a ribbon of triangles. outline() gives each point a width and colour
 * by its share of the length, brings it to world space and has build_strip() make the edges.
 * draw_strip() then culls the ribbon, maps it to the screen and lays the picture along it; it
 * needs only the finished strip, not a LineRenderer.
 */
#include "platform/anim/line_renderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/object.h"

namespace gb {

// An index past the end grows the list, and the points skipped over become the origin.
void LineRenderer::set_position(size_t index, glm::vec3 point) {
    if (index >= m_points.size()) m_points.resize(index + 1);
    m_points[index] = point;
}

std::vector<StripVertex> LineRenderer::outline() const {
    std::vector<StripPoint> points;
    points.reserve(m_points.size());
    std::vector<float> along(m_points.size(), 0);
    for (size_t i = 1; i < m_points.size(); ++i)
        along[i] = along[i - 1] + glm::distance(glm::vec2(m_points[i - 1]), glm::vec2(m_points[i]));
    const float total = m_points.empty() ? 0 : along.back();
    // In object space the widths are scaled along with the points, by the x factor alone.
    const float scale = world_space ? 1 : object().lossy_scale().x;
    for (size_t i = 0; i < m_points.size(); ++i) {
        const float t = total > 0 ? along[i] / total : 0;
        glm::vec2 p(m_points[i]);
        if (!world_space) p = object().transform_point(p);
        points.push_back({p, (start_width + (end_width - start_width) * t) * scale, lerp(start_color, end_color, t)});
    }
    return build_strip(points);
}

void LineRenderer::draw(DrawList& list, const View& view) {
    if (!visible || m_points.size() < 2) return;
    draw_strip(list, view, sort_key(), outline(), picture, blend);
}

void draw_strip(DrawList& list, const View& view, SortKey key, const std::vector<StripVertex>& strip,
                const SpriteRef& picture, Blend blend) {
    // Four vertices are two points, the least that makes a quad.
    if (strip.size() < 4) return;
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& v : strip) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    if (!view.visible(lo, hi)) return;
    const glm::vec2 uv_min = picture ? picture->uv_min : glm::vec2(0);
    const glm::vec2 uv_max = picture ? picture->uv_max : glm::vec2(1);
    std::vector<Vertex> vertices;
    vertices.reserve(strip.size());
    for (size_t i = 0; i < strip.size(); ++i) {
        const float u = uv_min.x + (uv_max.x - uv_min.x) * strip[i].along;
        // Even vertices are the left edge and odd ones the right, the order in which build_strip()
        // writes them.
        const float v = i % 2 == 0 ? uv_min.y : uv_max.y;
        vertices.push_back({view.to_screen(strip[i].position), {u, v}, strip[i].color});
    }
    const auto indices = strip_indices(strip.size() / 2);
    list.add_mesh({key, picture ? picture->texture : kWhiteTexture, blend, std::nullopt}, vertices, indices);
}

}  // namespace gb
