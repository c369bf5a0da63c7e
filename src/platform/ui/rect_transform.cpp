/*
 * Turns anchors, pivot and size delta into a size and a local position on the object. Work is done
 * on first use or when the parent is seen to have changed; a size change is pushed down to the
 * children at once. The object's local position is the truth for where the element is, and the
 * anchored position is derived from it and a cached reference point. A canvas's own rectangle
 * takes its size from the canvas instead of a parent.
 */
#include "platform/ui/rect_transform.h"

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include "platform/core/object.h"

namespace gb {

namespace {
glm::vec2 xy(glm::vec3 v) {
    return {v.x, v.y};
}
}  // namespace

// The first call places the object from its spec. Later calls find a new parent and keep the local
// position, so only the size and reference point are computed anew.
void RectTransform::ensure() const {
    if (!m_applied || object().parent() != m_seen_parent) const_cast<RectTransform*>(this)->apply(m_applied);
}

glm::vec2 RectTransform::parent_size() const {
    if (m_root) return m_root_size;
    const Object* parent = object().parent();
    const RectTransform* rect = parent ? parent->get<RectTransform>() : nullptr;
    return rect ? rect->size() : glm::vec2(0);
}

glm::vec2 RectTransform::reference_point(glm::vec2 parent) const {
    if (m_root) return xy(object().local_position());
    const Object* up = object().parent();
    const RectTransform* rect = up ? up->get<RectTransform>() : nullptr;
    // The parent's space has its origin at the parent's pivot, so its lower left corner is at
    // -pivot * size. For a 400x200 parent with a central pivot, and both anchors at (0.5, 0), the
    // reference is (-200, -100) + (200, 0) = (0, -100). With anchors apart, the pivot picks the
    // point between them.
    const glm::vec2 parent_min = rect ? -rect->pivot() * parent : glm::vec2(0);
    const glm::vec2 weights = m_spec.anchor_min + (m_spec.anchor_max - m_spec.anchor_min) * m_spec.pivot;
    return parent_min + weights * parent;
}

// keep_local: the object's local position is right (a re-parent that kept the world pose); otherwise it is placed
// from its anchored position.
void RectTransform::apply(bool keep_local) {
    const glm::vec2 parent = parent_size();
    const glm::vec2 old_size = m_size;
    m_seen_parent = object().parent();
    m_reference = reference_point(parent);
    m_size = m_root ? m_root_size : (m_spec.anchor_max - m_spec.anchor_min) * parent + m_spec.size;
    const bool first = !m_applied;
    m_applied = true;
    if (!keep_local && !m_root) object().set_local_position(m_reference + m_spec.position);
    // Children are not told on the first application; they work out their own layout when first
    // used.
    if (!first && m_size != old_size) resize_children();
}

void RectTransform::parent_resized() {
    if (!m_applied) return;
    // Must be read before the reference changes, as it is measured from the old one. If the
    // reference moves from 100 to 150, an element at local 120 keeps its anchored 20 and goes to
    // 170.
    const glm::vec2 anchored = anchored_position();
    const glm::vec2 old_size = m_size;
    const glm::vec2 parent = parent_size();
    m_reference = reference_point(parent);
    m_size = m_root ? m_root_size : (m_spec.anchor_max - m_spec.anchor_min) * parent + m_spec.size;
    if (!m_root) object().set_local_position(m_reference + anchored);
    if (m_size != old_size) resize_children();
}

void RectTransform::resize_children() const {
    for (Object* child : object().children())
        if (auto* rect = child->get<RectTransform>()) rect->parent_resized();
}

void RectTransform::make_root(glm::vec2 size) {
    // A repeated call with the same size ends here, so placing a canvas again does not lay out its
    // subtree.
    if (m_applied && m_root_size == size) return;
    m_root_size = m_spec.size = m_size = size;
    m_applied = true;
    m_seen_parent = object().parent();
    m_reference = xy(object().local_position());
    resize_children();
}

glm::vec2 RectTransform::anchored_position() const {
    ensure();
    return xy(object().local_position()) - m_reference;
}

void RectTransform::set(const RectSpec& spec) {
    ensure();
    m_spec = spec;
    apply(false);
    // Needed even when the size stays the same: a new pivot moves this element's corner in its own
    // space, and the children's reference points with it.
    resize_children();
}

void RectTransform::set_anchored_position(glm::vec2 position) {
    ensure();
    if (!m_root) object().set_local_position(m_reference + position);
}

void RectTransform::set_anchor_min(glm::vec2 anchor) {
    set_anchors(anchor, m_spec.anchor_max);
}
void RectTransform::set_anchor_max(glm::vec2 anchor) {
    set_anchors(m_spec.anchor_min, anchor);
}

void RectTransform::set_anchors(glm::vec2 anchor_min, glm::vec2 anchor_max) {
    RectSpec spec = m_spec;
    // The stored spec's position can be out of date, since moving the object or calling
    // set_anchored_position does not write to it. Reading the live value keeps the element from
    // jumping back; the pivot and size setters do the same.
    spec.position = anchored_position();
    spec.anchor_min = anchor_min;
    spec.anchor_max = anchor_max;
    set(spec);
}

void RectTransform::set_pivot(glm::vec2 pivot) {
    RectSpec spec = m_spec;
    spec.position = anchored_position();
    spec.pivot = pivot;
    set(spec);
}

void RectTransform::set_size_delta(glm::vec2 size) {
    RectSpec spec = m_spec;
    spec.position = anchored_position();
    spec.size = size;
    set(spec);
}

glm::vec2 RectTransform::size() const {
    ensure();
    return m_size;
}

void RectTransform::set_size(glm::vec2 size) {
    ensure();
    // Takes off the stretched part, which layout adds again: to be 300 wide between anchors 0 and
    // 1 of a 400 wide parent, the delta becomes -100.
    set_size_delta(size - (m_spec.anchor_max - m_spec.anchor_min) * parent_size());
}

Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    return {-m_spec.pivot * s, s};
}

std::array<glm::vec2, 4> RectTransform::world_corners() const {
    const Rect r = rect();
    const Object& o = object();
    return {o.transform_point(r.min), o.transform_point({r.max().x, r.min.y}), o.transform_point(r.max()),
            o.transform_point({r.min.x, r.max().y})};
}

Rect RectTransform::screen_rect(const View& view) const {
    glm::vec2 lo{1e30f}, hi{-1e30f};
    // All four corners are needed, since on a turned element any of them can be the outermost.
    for (glm::vec2 corner : world_corners()) {
        const glm::vec2 s = view.to_screen(corner);
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return Rect::from_corners(lo, hi);
}

glm::vec2 RectTransform::screen_to_local(const View& view, glm::vec2 screen) const {
    // Undoes the view and then the object's transform, so the view's matrix must be invertible; a
    // scale of zero pixels per unit would not be.
    const glm::vec2 world(glm::inverse(view.world_to_screen) * glm::vec3(screen, 1));
    return object().inverse_transform_point(world);
}

}  // namespace gb
