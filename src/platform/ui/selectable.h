#pragma once
// The shared part of controls: whether they answer, and the look state that the pointer gives them. The screen
// kit hooks its pressed animation (the squash) to on_state_changed.

#include "platform/core/component.h"
#include "platform/ui/event_list.h"
#include "platform/ui/pointer_events.h"

namespace gb {

// How a control takes a value set by code.
struct ValueOptions {
    bool notify = true;  // raise its value-changed event
};

class Selectable : public Component, public PointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    EventList<State> on_state_changed;

    // Its own switch, and every canvas group above it.
    bool interactable() const;
    void set_interactable(bool interactable);
    State state() const;
    bool pointer_inside() const { return m_inside; }
    bool pointer_pressed() const { return m_pressed; }

    uint32_t pointer_events() const override { return pointer::Enter | pointer::Exit | pointer::Down | pointer::Up; }
    void on_pointer_enter(const PointerEvent&) override;
    void on_pointer_exit(const PointerEvent&) override;
    void on_pointer_down(const PointerEvent&) override;
    void on_pointer_up(const PointerEvent&) override;

protected:
    void on_disable() override;
    void refresh_state();

private:
    bool m_interactable = true;
    bool m_inside = false;
    bool m_pressed = false;
    State m_reported = State::Normal;
};

}  // namespace gb
