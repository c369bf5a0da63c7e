#pragma once
// A value between min and max set by pressing or dragging along the element. The fill (optional) stretches from
// the start to the value and the handle (optional) sits at the value, by their anchors.

#include "platform/core/ref.h"
#include "platform/ui/selectable.h"

namespace gb {

class RectTransform;

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float min = 0, max = 1;
    bool whole_numbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    EventList<float> on_value_changed;

    float value() const { return m_value; }
    void set_value(float value, ValueOptions options = {});
    // 0 at the start, 1 at the end.
    float normalized_value() const;
    void set_normalized_value(float t) { set_value(min + (max - min) * t); }

    uint32_t pointer_events() const override {
        return Selectable::pointer_events() | pointer::BeginDrag | pointer::Drag;
    }
    void on_pointer_down(const PointerEvent& e) override;
    void on_drag(const PointerEvent& e) override { follow(e); }

protected:
    void on_enable() override { show(); }

private:
    void follow(const PointerEvent& e);
    void show();
    float m_value = 0;
};

}  // namespace gb
