/*
 * Turns a picture and a target rectangle into triangles on the draw list: a plain quad, or a four
 * by four grid of vertices for nine-slice pictures. Positions are worked out as fractions of the
 * local rectangle, where y runs up, and then mapped by the mesh's matrix. Texture y runs down, so
 * the vertical coordinate is reversed along the way.
 */
#include "platform/render/sprite_mesh.h"

#include <algorithm>
#include <array>
#include <utility>

#include <glm/common.hpp>

namespace gb {

namespace {
// Fractions of the rectangle along one axis, mirrored when flipped.
float place(float lo, float hi, float fraction, bool flip) {
    // From 0 to 200, a fraction of 0.25 lands on 50, or on 150 when flipped.
    return lo + (hi - lo) * (flip ? 1 - fraction : fraction);
}

glm::vec2 to_screen(const glm::mat3& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1));
}
}  // namespace

void sprite_extent(const Sprite& sprite, const SpriteMesh& mesh, glm::vec2& lo, glm::vec2& hi) {
    // The trimmed part as fractions of the full picture. With a width of 100, a trim of 10 to 60
    // and a rectangle from 0 to 100, a flip gives 90 and 40; the min and max below put them back
    // in order as 40 to 90.
    const glm::vec2 a = sprite.trim_min / sprite.size, b = sprite.trim_max / sprite.size;
    const glm::vec2 p{place(mesh.lo.x, mesh.hi.x, a.x, mesh.flip_x), place(mesh.lo.y, mesh.hi.y, a.y, mesh.flip_y)};
    const glm::vec2 q{place(mesh.lo.x, mesh.hi.x, b.x, mesh.flip_x), place(mesh.lo.y, mesh.hi.y, b.y, mesh.flip_y)};
    lo = glm::min(p, q);
    hi = glm::max(p, q);
}

void add_sprite(DrawList& list, const DrawList::Style& style, const Sprite& sprite, const SpriteMesh& mesh) {
    glm::vec2 lo, hi;
    sprite_extent(sprite, mesh, lo, hi);
    // A flip swaps texture coordinates, not corners: the quad keeps its winding, which the software renderer's
    // rectangle path needs to sample the right texels.
    glm::vec2 uv0 = sprite.uv_min, uv1 = sprite.uv_max;  // texture y runs down: uv0.y is the top
    if (mesh.flip_x) std::swap(uv0.x, uv1.x);
    if (mesh.flip_y) std::swap(uv0.y, uv1.y);
    const Vertex corners[4] = {
        {to_screen(mesh.to_screen, {lo.x, hi.y}), {uv0.x, uv0.y}, mesh.color},
        {to_screen(mesh.to_screen, {hi.x, hi.y}), {uv1.x, uv0.y}, mesh.color},
        {to_screen(mesh.to_screen, {hi.x, lo.y}), {uv1.x, uv1.y}, mesh.color},
        {to_screen(mesh.to_screen, {lo.x, lo.y}), {uv0.x, uv1.y}, mesh.color},
    };
    list.add_quad(style, corners);
}

void add_sliced_sprite(DrawList& list, const DrawList::Style& style, const Sprite& sprite, const SpriteMesh& mesh) {
    // Four stops along each axis, as fractions of the rectangle and of the picture.
    auto stops = [&](int axis, float first, float last, std::array<float, 4>& at, std::array<float, 4>& tex) {
        const float length = std::abs(mesh.hi[axis] - mesh.lo[axis]);
        float a = first * mesh.border_scale, b = last * mesh.border_scale;
        // Borders too wide for the rectangle shrink in proportion: 20 and 30 in a length of 40
        // become 16 and 24, so both inner stops fall at 0.4 and the middle closes up instead of
        // the borders overlapping.
        if (a + b > length && a + b > 0) {
            const float shrink = length / (a + b);
            a *= shrink, b *= shrink;
        }
        at = {0, length > 0 ? a / length : 0, length > 0 ? 1 - b / length : 1, 1};
        // Texture stops ignore the border scale and the shrinking, so a border squeezes its whole
        // strip of the picture.
        tex = {0, first / sprite.size[axis], 1 - last / sprite.size[axis], 1};
    };
    std::array<float, 4> fx, fy, tx, ty;
    stops(0, sprite.border.x, sprite.border.z, fx, tx);
    stops(1, sprite.border.y, sprite.border.w, fy, ty);
    Vertex vertices[16];
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const glm::vec2 local{place(mesh.lo.x, mesh.hi.x, fx[col], mesh.flip_x),
                                  place(mesh.lo.y, mesh.hi.y, fy[row], mesh.flip_y)};
            // Row 0 is the bottom of the rectangle, hence it starts from uv_max.y.
            const glm::vec2 uv{sprite.uv_min.x + (sprite.uv_max.x - sprite.uv_min.x) * tx[col],
                               sprite.uv_max.y - (sprite.uv_max.y - sprite.uv_min.y) * ty[row]};
            vertices[row * 4 + col] = {to_screen(mesh.to_screen, local), uv, mesh.color};
        }
    }
    // Nine cells of two triangles, three indices each.
    int indices[54];
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int v = row * 4 + col;
            // Rows are four vertices apart, so v + 4 is the vertex above v, and both triangles
            // share the diagonal from v to v + 5.
            for (int k : {v, v + 1, v + 5, v, v + 5, v + 4}) indices[n++] = k;
        }
    }
    list.add_mesh(style, vertices, indices);
}

}  // namespace gb
