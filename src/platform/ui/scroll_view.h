#pragma once
// A viewport onto larger content that the pointer drags, with inertia after release and, when dragged past the
// ends, an elastic pull back. The wheel scrolls it by scroll_sensitivity canvas units a notch. Positions are the
// content's anchored position in canvas units; it runs on unscaled time, so it moves while the game is paused.

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/event_list.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect.h"

namespace gb {

class RectTransform;

class ScrollView : public Component, public PointerHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when empty
    bool horizontal = false, vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  // seconds to settle back
    bool inertia = true;
    float deceleration_rate = 0.135f;  // of the speed kept after a second
    float scroll_sensitivity = 40;
    EventList<glm::vec2> on_value_changed;  // the normalized position

    glm::vec2 velocity() const { return m_velocity; }
    void set_velocity(glm::vec2 velocity) { m_velocity = velocity; }
    void stop_movement() { m_velocity = {0, 0}; }
    bool dragging() const { return m_dragging; }
    // 0 at the left or bottom end, 1 at the right or top.
    glm::vec2 normalized_position() const;
    void set_normalized_position(glm::vec2 position);

    uint32_t pointer_events() const override {
        return pointer::Down | pointer::BeginDrag | pointer::Drag | pointer::EndDrag | pointer::Scroll;
    }
    void on_pointer_down(const PointerEvent&) override { stop_movement(); }
    void on_begin_drag(const PointerEvent& e) override;
    void on_drag(const PointerEvent& e) override;
    void on_end_drag(const PointerEvent&) override { m_dragging = false; }
    void on_scroll(const PointerEvent& e) override;

protected:
    void late_update() override;

private:
    RectTransform* view_rect() const;
    Rect view_bounds() const;
    Rect content_bounds() const;  // in the viewport's space, at least as large as the view
    glm::vec2 offset_for(glm::vec2 delta) const;
    void move_content(glm::vec2 position);

    glm::vec2 m_velocity{0, 0};
    glm::vec2 m_pointer_start{0, 0}, m_content_start{0, 0}, m_previous{0, 0};
    bool m_dragging = false;
    bool m_has_previous = false;
};

}  // namespace gb
