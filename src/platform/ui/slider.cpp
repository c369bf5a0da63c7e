/*
 * Turns a press or drag along one axis into a value, and the value back into anchors for the fill
 * and handle. Pointer input passes through follow to set_value, which clamps, rounds, stores and
 * shows the value before it raises on_value_changed.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

namespace gb {

namespace {
bool reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
int axis_of(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
}  // namespace

void Slider::set_value(float value, ValueOptions options) {
    // min may be larger than max, while std::clamp needs its bounds in order.
    const float lo = std::min(min, max), hi = std::max(min, max);
    value = std::clamp(value, lo, hi);
    if (whole_numbers) value = std::nearbyint(value);  // halves to even
    if (value == m_value) return;
    m_value = value;
    show();
    if (options.notify) on_value_changed.raise(*this, m_value);
}

float Slider::normalized_value() const {
    return max == min ? 0 : (m_value - min) / (max - min);
}

void Slider::on_pointer_down(const PointerEvent& e) {
    Selectable::on_pointer_down(e);
    follow(e);
}

void Slider::follow(const PointerEvent& e) {
    if (!interactable()) return;
    RectTransform* own = get<RectTransform>();
    if (!own) return;
    const Rect r = own->rect();
    const int axis = axis_of(direction);
    if (r.size[axis] <= 0) return;
    // With a left edge at -100 and a width of 200, a pointer at local x 50 gives 0.75, which
    // RightToLeft turns into 0.25.
    float t = (own->screen_to_local(e.view, e.position)[axis] - r.min[axis]) / r.size[axis];
    t = std::clamp(t, 0.0f, 1.0f);
    set_normalized_value(reversed(direction) ? 1 - t : t);
}

void Slider::show() {
    const int axis = axis_of(direction);
    const float t = normalized_value();
    const float at = reversed(direction) ? 1 - t : t;
    if (RectTransform* f = fill.get()) {
        // Only the anchors along the slider's axis are replaced; those across it keep their
        // values.
        glm::vec2 lo = f->anchor_min(), hi = f->anchor_max();
        lo[axis] = reversed(direction) ? at : 0;
        hi[axis] = reversed(direction) ? 1 : at;
        f->set_anchors(lo, hi);
    }
    if (RectTransform* h = handle.get()) {
        glm::vec2 lo = h->anchor_min(), hi = h->anchor_max();
        lo[axis] = hi[axis] = at;
        h->set_anchors(lo, hi);
    }
}

}  // namespace gb
