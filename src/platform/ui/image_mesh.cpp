/*
 * Builds the triangles for plain, nine-part, bar and pie-shaped pictures, appending them to a mesh
 * that may already hold others. Each builder works in the element's space with y up and flips to
 * texture coordinates, where y runs down. Bars and pies map their points through the whole
 * rectangle, so a partial fill uncovers the picture instead of squeezing it. Parts with no area
 * are left out.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "platform/ui/image.h"

namespace gb::image_mesh {

namespace {
// Maps a point of the rectangle to the sprite's part of its texture, or to the full 0 to 1 range
// without a sprite. With u from 0.25 to 0.75, a point halfway across gets 0.5. The lower bound on
// the size avoids dividing by zero.
struct UvMap {
    Rect rect;
    glm::vec2 uv_min{0, 0}, uv_max{1, 1};

    UvMap(Rect r, const Sprite* sprite) : rect(r) {
        if (sprite) uv_min = sprite->uv_min, uv_max = sprite->uv_max;
    }
    // Texture y runs down while the element's y runs up.
    glm::vec2 at(glm::vec2 p) const {
        const glm::vec2 t = (p - rect.min) / glm::max(rect.size, glm::vec2(1e-6f));
        return {uv_min.x + t.x * (uv_max.x - uv_min.x), uv_max.y - t.y * (uv_max.y - uv_min.y)};
    }
};

void quad_mapped(GraphicMesh& mesh, const UvMap& map, glm::vec2 lo, glm::vec2 hi, Color color) {
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    const glm::vec2 top_left = map.at({lo.x, hi.y}), bottom_right = map.at({hi.x, lo.y});
    mesh.quad(lo, hi, top_left, bottom_right, color);
}

constexpr float kCornerAngles[4] = {45, 135, 225, 315};  // of the unit square; scaled below
}  // namespace

// Shrinks one side only, so the result never outgrows the element. A square picture in a 200 by
// 100 element becomes 100 by 100; pivot 0.5 puts its left edge at 50, pivot 0 at 0. Sizes that are
// zero or negative return the rectangle unchanged.
Rect fit_aspect(Rect rect, glm::vec2 picture_size, glm::vec2 pivot) {
    if (picture_size.x <= 0 || picture_size.y <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return rect;
    const float picture = picture_size.x / picture_size.y, element = rect.size.x / rect.size.y;
    glm::vec2 size = rect.size;
    if (picture > element)
        size.y = size.x / picture;
    else
        size.x = size.y * picture;
    const glm::vec2 pivot_point = rect.min + pivot * rect.size;
    return {pivot_point - pivot * size, size};
}

void simple(GraphicMesh& mesh, Rect rect, const Sprite* sprite, Color color) {
    quad_mapped(mesh, UvMap(rect, sprite), rect.min, rect.max(), color);
}

void sliced(GraphicMesh& mesh, Rect rect, const Sprite& sprite, Color color, bool fill_center) {
    // Borders that do not fit shrink together, keeping their proportions.
    glm::vec2 lo_border{sprite.border.x, sprite.border.y}, hi_border{sprite.border.z, sprite.border.w};
    // Each axis shrinks on its own: borders of 30 and 10 in a width of 20 become 15 and 5.
    for (int axis = 0; axis < 2; ++axis) {
        const float both = lo_border[axis] + hi_border[axis];
        if (both > rect.size[axis] && both > 0) {
            lo_border[axis] *= rect.size[axis] / both;
            hi_border[axis] *= rect.size[axis] / both;
        }
    }
    // Texture distance per unit of sprite size. The cuts below use the sprite's full borders, not
    // the shrunk ones, so a squeezed border still shows its whole picture.
    const glm::vec2 du = (sprite.uv_max - sprite.uv_min) / glm::max(sprite.size, glm::vec2(1e-6f));
    const float xs[4] = {rect.min.x, rect.min.x + lo_border.x, rect.max().x - hi_border.x, rect.max().x};
    const float ys[4] = {rect.min.y, rect.min.y + lo_border.y, rect.max().y - hi_border.y, rect.max().y};
    const float us[4] = {sprite.uv_min.x, sprite.uv_min.x + sprite.border.x * du.x,
                         sprite.uv_max.x - sprite.border.z * du.x, sprite.uv_max.x};
    // Listed from the bottom up to match ys, hence starting at uv_max.y.
    const float vs[4] = {sprite.uv_max.y, sprite.uv_max.y - sprite.border.y * du.y,
                         sprite.uv_min.y + sprite.border.w * du.y, sprite.uv_min.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fill_center) continue;
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            mesh.quad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row + 1]}, {us[col + 1], vs[row]},
                      color);
        }
}

// An amount of 0.25 from the right on a width of 200 covers 150 to 200 and shows the last quarter
// of the picture.
void horizontal(GraphicMesh& mesh, Rect rect, const Sprite* sprite, Color color, float amount, int origin) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const UvMap map(rect, sprite);
    const float width = rect.size.x * amount;
    if (origin == fill_origin::Right)
        quad_mapped(mesh, map, {rect.max().x - width, rect.min.y}, rect.max(), color);
    else
        quad_mapped(mesh, map, rect.min, {rect.min.x + width, rect.max().y}, color);
}

// Draws a fan of triangles from the centre to rim points sorted by how far along the sweep they
// lie. A quarter from the top, clockwise on a square, has rim points at 0 (top middle), 45 (the
// corner) and 90 (right middle), which makes two triangles.
void radial(GraphicMesh& mesh, Rect rect, const Sprite* sprite, Color color, float amount, int origin, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
    const UvMap map(rect, sprite);
    const glm::vec2 centre = rect.center(), half = rect.size * 0.5f;
    static constexpr float kOriginAngle[4] = {270, 0, 90, 180};  // bottom, right, top, left
    const float start = kOriginAngle[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360;
    const float turn = clockwise ? -1.0f : 1.0f;
    // The point where a ray from the centre at the angle leaves the rectangle.
    auto edge = [&](float degrees) {
        const glm::vec2 d{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
        // A ray parallel to a side never meets it; the huge distance leaves the choice to the
        // other axis.
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    std::vector<std::pair<float, glm::vec2>> rim{{0.0f, edge(start)}};
    for (float unit : kCornerAngles) {
        const glm::vec2 corner = centre + glm::vec2(std::cos(glm::radians(unit)) < 0 ? -half.x : half.x,
                                                    std::sin(glm::radians(unit)) < 0 ? -half.y : half.y);
        // The true angle depends on the shape: in a 200 by 100 rectangle the top right corner lies
        // near 27 degrees, not 45.
        const float angle = glm::degrees(std::atan2(corner.y - centre.y, corner.x - centre.x));
        // Brings the angle into 0 to 360 along the turn; fmod keeps the sign, so -45 needs the
        // added 360 to become 315.
        const float along = std::fmod(std::fmod((angle - start) * turn, 360.0f) + 360.0f, 360.0f);
        // Strict bounds leave out a corner that falls on the start or end, where the rim already
        // has a point.
        if (along > 0 && along < sweep) rim.push_back({along, corner});
    }
    rim.push_back({sweep, edge(start + turn * sweep)});
    // Corners were visited in a fixed order, not the sweep's, and the fan joins neighbours in this
    // list.
    std::sort(rim.begin(), rim.end(), [](auto& a, auto& b) { return a.first < b.first; });

    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({centre, map.at(centre), color});
    for (auto& [along, point] : rim) mesh.vertices.push_back({point, map.at(point), color});
    for (int i = 1; i + 1 < static_cast<int>(rim.size()) + 1; ++i) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(base + i);
        mesh.indices.push_back(base + i + 1);
    }
}

}  // namespace gb::image_mesh
