#pragma once
// The rectangle of an interface element, laid out against its parent's rectangle. Canvas units are design pixels
// with y up; the element's object carries the result as its local position (the pivot, relative to the parent's
// pivot), and its local rotation and scale turn the rectangle as they turn any object.
//
//     Object& play = Object::create("Play", &panel);
//     play.add<RectTransform>(RectSpec{.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, 120},
//                                      .size = {240, 96}});
//
// Anchors are fractions of the parent's rectangle; with anchors apart, the element stretches and `size` (the size
// delta) is added to the stretched size. Moving the object directly moves the anchored position with it.

#include <array>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect.h"

namespace gb {

struct RectSpec {
    glm::vec2 anchor_min{0.5f, 0.5f};
    glm::vec2 anchor_max{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0, 0};  // anchored position
    glm::vec2 size{100, 100};  // size delta: the size itself when both anchors meet

    // Fills the parent, less the given margins.
    static RectSpec stretch(float left = 0, float bottom = 0, float right = 0, float top = 0) {
        return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -bottom - top}};
    }
};

class RectTransform : public Component {
public:
    explicit RectTransform(RectSpec spec = {}) : m_spec(spec) {}

    glm::vec2 anchor_min() const { return m_spec.anchor_min; }
    glm::vec2 anchor_max() const { return m_spec.anchor_max; }
    glm::vec2 pivot() const { return m_spec.pivot; }
    glm::vec2 size_delta() const { return m_spec.size; }
    glm::vec2 anchored_position() const;
    void set_anchor_min(glm::vec2 anchor);
    void set_anchor_max(glm::vec2 anchor);
    void set_anchors(glm::vec2 anchor_min, glm::vec2 anchor_max);
    void set_pivot(glm::vec2 pivot);
    void set_size_delta(glm::vec2 size);
    void set_anchored_position(glm::vec2 position);
    void set(const RectSpec& spec);

    // The laid-out size in canvas units; setting it changes the size delta.
    glm::vec2 size() const;
    void set_size(glm::vec2 size);
    // The rectangle in the element's own space: its pivot is the origin.
    Rect rect() const;
    // Corners in the world, counter-clockwise from the bottom left.
    std::array<glm::vec2, 4> world_corners() const;
    // The bounds of the element in screen pixels (top left origin), as the view shows it.
    Rect screen_rect(const View& view) const;
    // A screen pixel in the element's own space, the inverse of what drawing does.
    glm::vec2 screen_to_local(const View& view, glm::vec2 screen) const;

    // The parent's rectangle changed: keep the anchored position and size delta, recompute the rest.
    void parent_resized();

protected:
    void awake() override { ensure(); }

private:
    friend class Canvas;
    void ensure() const;
    void apply(bool keep_local);
    glm::vec2 parent_size() const;
    glm::vec2 reference_point(glm::vec2 parent) const;
    void resize_children() const;
    // A canvas's own rectangle: centred on the object, of the canvas's size.
    void make_root(glm::vec2 size);

    RectSpec m_spec;
    mutable bool m_applied = false;
    mutable glm::vec2 m_reference{0, 0};  // where the anchored position is measured from, in the parent's space
    mutable glm::vec2 m_size{0, 0};
    mutable const Object* m_seen_parent = nullptr;
    glm::vec2 m_root_size{0, 0};  // a canvas's own size, set by the canvas
    bool m_root = false;
};

}  // namespace gb
