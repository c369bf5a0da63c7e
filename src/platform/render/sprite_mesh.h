#pragma once
// Triangles for a picture over a rectangle of some local space (world units for sprites, design pixels for the
// interface), handed to the screen by a matrix. Shared by every component that draws pictures.

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"

namespace gb {

struct SpriteMesh {
    glm::vec2 lo{0, 0}, hi{1, 1};  // the picture's full rectangle in local units, y up
    glm::mat3 to_screen{1};        // local units to screen pixels
    Color color = Color::white();
    bool flip_x = false, flip_y = false;
    float border_scale = 1;  // local units per design pixel, for nine-slice borders
};

// The picture stretched over the rectangle; a trimmed picture's texels keep their place in it.
void add_sprite(DrawList& list, const DrawList::Style& style, const Sprite& sprite, const SpriteMesh& mesh);
// Nine-slice: corners keep their size (shrunk evenly when the rectangle is smaller than both borders), edges and
// middle stretch. Trim is ignored: sliced pictures are baked whole.
void add_sliced_sprite(DrawList& list, const DrawList::Style& style, const Sprite& sprite, const SpriteMesh& mesh);

// The corners of the rectangle that the picture's texels cover, in local units; for culling.
void sprite_extent(const Sprite& sprite, const SpriteMesh& mesh, glm::vec2& lo, glm::vec2& hi);

}  // namespace gb
