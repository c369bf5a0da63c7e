/*
 * Moves a content rectangle behind a view by dragging, wheel and leftover speed, and keeps it
 * within its ends as the movement mode asks. Drag and wheel set the position directly; the late
 * update carries on the motion after a drag and springs content back. These paths share one
 * overshoot calculation, made in the view's own space, and one function that applies the position
 * and raises the change event. The speed used after a drag is measured from frame to frame while
 * it lasts.
 */
#include "platform/ui/scroll_view.h"

#include <cmath>
#include <limits>

#include <glm/common.hpp>

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

namespace gb {

namespace {
constexpr float kStopSpeed = 1;  // canvas units a second

// How far content dragged past its end follows the pointer: less the further it goes.
float rubber(float over, float view) {
    // The result keeps the sign of the overshoot and stays below the view's size however far the
    // pointer goes. With a view of 400, an overshoot of 100 shows as about 48.
    return (1 - 1 / (std::abs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward target.
float smooth_damp(float current, float target, float& speed, float smooth_time, float dt) {
    // The lower limit keeps the division below finite when the smoothing time is zero.
    smooth_time = std::max(0.0001f, smooth_time);
    const float omega = 2 / smooth_time, x = omega * dt;
    // A cheap approximation of exp(-x), which stays between 0 and 1 for any step length, so a long
    // frame cannot make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step went past the target from either side; it then lands exactly on the
    // target with zero speed, so the content does not swing about its end.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollView::view_rect() const {
    if (RectTransform* v = viewport.get()) return v;
    return get<RectTransform>();
}

Rect ScrollView::view_bounds() const {
    RectTransform* v = view_rect();
    return v ? v->rect() : Rect{};
}

Rect ScrollView::content_bounds() const {
    RectTransform* v = view_rect();
    RectTransform* c = content.get();
    if (!v || !c) return {};
    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    // The corners go through world space into the view's space, so a scale or turn between the two
    // is accounted for.
    for (glm::vec2 corner : c->world_corners()) {
        const glm::vec2 p = v->object().inverse_transform_point(corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Rect bounds = Rect::from_corners(lo, hi);
    // Content smaller than the view is treated as filling it, placed by its pivot.
    const Rect view = view_bounds();
    // With a view 400 high and content 300 high, a pivot at the top (1) lowers the bottom bound by
    // 100 and leaves the top bound where it was. Short content is thus held at its pivot's side,
    // and its bounds are never smaller than the view.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = view.size[axis] - bounds.size[axis];
        if (excess > 0) {
            bounds.min[axis] -= excess * c->pivot()[axis];
            bounds.size[axis] = view.size[axis];
        }
    }
    return bounds;
}

// What moving the content by delta would leave uncovered at either end, as the move that covers it again.
glm::vec2 ScrollView::offset_for(glm::vec2 delta) const {
    glm::vec2 offset{0, 0};
    if (movement == Movement::Unrestricted) return offset;
    const Rect view = view_bounds();
    const Rect bounds = content_bounds();
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float lo = bounds.min[axis] + delta[axis], hi = bounds.max()[axis] + delta[axis];
        // A content start inside the view's start gives a negative move, a content end short of
        // the view's end a positive one. For a view from -200 to 200 and content from -500 to 200,
        // a delta of -50 puts the end at 150 and returns 50. The tolerance ignores rounding.
        const float to_lo = view.min[axis] - lo, to_hi = view.max()[axis] - hi;
        if (to_lo < -0.001f)
            offset[axis] = to_lo;
        else if (to_hi > 0.001f)
            offset[axis] = to_hi;
    }
    return offset;
}

void ScrollView::move_content(glm::vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const glm::vec2 now = c->anchored_position();
    // An axis that does not scroll keeps its present value whatever the caller computed, so
    // callers need not check it.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    // No event for a move that changes nothing, so resting content does not raise one each frame.
    if (position == now) return;
    c->set_anchored_position(position);
    on_value_changed.raise(*this, normalized_position());
}

void ScrollView::on_begin_drag(const PointerEvent& e) {
    RectTransform* v = view_rect();
    if (!v || !content) return;
    // Catching moving content stops it. The pointer and content positions kept here are the fixed
    // origin for the whole drag.
    m_velocity = {0, 0};
    m_pointer_start = v->screen_to_local(e.view, e.position);
    m_content_start = content->anchored_position();
    m_dragging = true;
}

void ScrollView::on_drag(const PointerEvent& e) {
    RectTransform* v = view_rect();
    if (!m_dragging || !v || !content) return;
    const glm::vec2 pointer = v->screen_to_local(e.view, e.position);
    // Computed from the start of the drag and not from the last frame, so errors do not add up and
    // content held back at an end picks up the pointer again at the same spot.
    glm::vec2 position = m_content_start + (pointer - m_pointer_start);
    const glm::vec2 offset = offset_for(position - content->anchored_position());
    position += offset;
    if (movement == Movement::Elastic) {
        const Rect view = view_bounds();
        // The offset has already brought the content back to its end; this gives back a reduced
        // part. Pulled 100 too far in a view of 400, it rests about 48 past the end.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= rubber(offset[axis], view.size[axis]);
    }
    move_content(position);
}

void ScrollView::on_scroll(const PointerEvent& e) {
    if (!content) return;
    // The wheel turned up shows what is above: the content goes down.
    glm::vec2 delta{0, -e.scroll};
    if (horizontal && !vertical) delta = {e.scroll, 0};
    glm::vec2 position = content->anchored_position() + delta * scroll_sensitivity;
    // Clamped content stops at its end at once. Elastic content may pass it here and is brought
    // back by late_update.
    if (movement == Movement::Clamped) position += offset_for(position - content->anchored_position());
    move_content(position);
}

void ScrollView::late_update() {
    RectTransform* c = content.get();
    if (!c) return;
    const float dt = Time::unscaled_delta;
    // Also protects the division by dt further down.
    if (dt <= 0) return;
    const glm::vec2 offset = offset_for({0, 0});
    // While a drag lasts the pointer alone places the content, so neither spring nor inertia acts.
    if (!m_dragging && (offset != glm::vec2(0) || m_velocity != glm::vec2(0))) {
        glm::vec2 position = c->anchored_position();
        for (int axis = 0; axis < 2; ++axis) {
            if (movement == Movement::Elastic && offset[axis] != 0) {
                float speed = m_velocity[axis];
                position[axis] = smooth_damp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                m_velocity[axis] = std::abs(speed) < kStopSpeed ? 0 : speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half a second leaves half the speed. Below kStopSpeed it is set to
                // zero, as decay alone would never end.
                m_velocity[axis] *= std::pow(deceleration_rate, dt);
                if (std::abs(m_velocity[axis]) < kStopSpeed) m_velocity[axis] = 0;
                position[axis] += m_velocity[axis] * dt;
            } else {
                m_velocity[axis] = 0;
            }
        }
        if (movement == Movement::Clamped) position += offset_for(position - c->anchored_position());
        move_content(position);
    }
    if (m_dragging && inertia && m_has_previous) {
        // Eases towards the speed of this frame instead of taking it over, so one uneven frame
        // does not decide the throw: with dt = 0.02 it goes a fifth of the way. The first frame
        // has no previous position to measure from and is skipped.
        const glm::vec2 now = (c->anchored_position() - m_previous) / dt;
        m_velocity += (now - m_velocity) * std::min(1.0f, dt * 10);
    }
    m_previous = c->anchored_position();
    m_has_previous = true;
}

glm::vec2 ScrollView::normalized_position() const {
    const Rect view = view_bounds(), bounds = content_bounds();
    glm::vec2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        // 0 means the low ends meet and 1 the high ends. With content 1000 in a view of 400 the
        // room is 600, and content starting 150 before the view gives 0.25. Without room the
        // answer is 0 or 1, which avoids dividing by zero.
        const float room = bounds.size[axis] - view.size[axis];
        out[axis] =
            room <= 0 ? (view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f) : (view.min[axis] - bounds.min[axis]) / room;
    }
    return out;
}

void ScrollView::set_normalized_position(glm::vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Rect view = view_bounds(), bounds = content_bounds();
    glm::vec2 target = c->anchored_position();
    for (int axis = 0; axis < 2; ++axis) {
        const float room = bounds.size[axis] - view.size[axis];
        // The inverse of normalized_position: a value of 1 with 600 of room puts the content's
        // start 600 before the view's. Without room the starts are simply lined up.
        const float wanted_min = view.min[axis] - position[axis] * std::max(room, 0.0f);
        target[axis] += wanted_min - bounds.min[axis];
    }
    // Clears leftover speed, which would otherwise carry the content away from the requested place
    // in the next late update.
    m_velocity = {0, 0};
    move_content(target);
}

}  // namespace gb
