/*
 * Places a picture in its object's local space, then derives from that one rectangle both the
 * world box used for culling and the mesh added to the draw list. Bounds and drawing therefore
 * agree on size, pivot and flips. The view's matrix enters only at drawing.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/core/object.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_mesh.h"

namespace gb {

struct SpriteRenderer::Local {
    SpriteMesh mesh;   // in the object's local space; to_screen not yet set
    glm::vec2 lo, hi;  // the texels' extent
};

SpriteRenderer::Local SpriteRenderer::local() const {
    Local out;
    const bool sliced = draw_mode == SpriteDrawMode::Sliced;
    // Both sides of `size` must be positive: {3, 0} falls back to the picture's own size.
    const glm::vec2 extent = sliced && size.x > 0 && size.y > 0 ? size : sprite->size / Screen::kDesignPixelsPerUnit;
    out.mesh.lo = -sprite->pivot * extent;
    out.mesh.hi = out.mesh.lo + extent;
    // Flipping mirrors about the pivot, as a negative scale would.
    if (flip_x) out.mesh.lo.x = -out.mesh.lo.x - extent.x, out.mesh.hi.x = out.mesh.lo.x + extent.x;
    // With pivot 0.25 and extent 4, -1..3 becomes -3..1; the new hi builds on the lo just changed.
    if (flip_y) out.mesh.lo.y = -out.mesh.lo.y - extent.y, out.mesh.hi.y = out.mesh.lo.y + extent.y;
    out.mesh.color = m_color;
    out.mesh.flip_x = flip_x;
    out.mesh.flip_y = flip_y;
    out.mesh.border_scale = 1 / Screen::kDesignPixelsPerUnit;
    if (sliced) {
        out.lo = out.mesh.lo, out.hi = out.mesh.hi;
    } else {
        sprite_extent(*sprite, out.mesh, out.lo, out.hi);
    }
    return out;
}

bool SpriteRenderer::world_bounds(glm::vec2& lo, glm::vec2& hi) const {
    // Must come before local(), which dereferences the sprite.
    if (!sprite) return false;
    const Local l = local();
    const Object& o = object();
    const glm::vec2 corners[4] = {o.transform_point(l.lo), o.transform_point({l.hi.x, l.lo.y}), o.transform_point(l.hi),
                                  o.transform_point({l.lo.x, l.hi.y})};
    lo = hi = corners[0];
    // The object may be rotated, so the box has to take in all four corners.
    for (const glm::vec2& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    return true;
}

void SpriteRenderer::draw(DrawList& list, const View& view) {
    glm::vec2 lo, hi;
    // A null sprite also ends here, through world_bounds, so the code below can dereference it.
    if (!visible || m_color.a <= 0 || !world_bounds(lo, hi) || !view.visible(lo, hi)) return;
    Local l = local();
    l.mesh.to_screen = view.world_to_screen * object().world_matrix();
    const DrawList::Style style{sort_key(), sprite->texture, additive ? Blend::Additive : Blend::Alpha, std::nullopt};
    if (draw_mode == SpriteDrawMode::Sliced && sprite->sliced()) {
        add_sliced_sprite(list, style, *sprite, l.mesh);
    } else {
        add_sprite(list, style, *sprite, l.mesh);
    }
}

}  // namespace gb
