/*
 * Combines the pointer flags and the interactable switch into one look state. Each handler changes
 * its flag and then calls refresh_state, which raises on_state_changed only when the state differs
 * from the last one reported.
 */
#include "platform/ui/selectable.h"

#include "platform/core/object.h"
#include "platform/ui/element_state.h"
#include "platform/ui/interface_view.h"

namespace gb {

bool Selectable::interactable() const {
    return m_interactable && element_state(object(), InterfaceView::current()).interactable;
}

void Selectable::set_interactable(bool interactable) {
    m_interactable = interactable;
    refresh_state();
}

Selectable::State Selectable::state() const {
    if (!interactable()) return State::Disabled;
    // A press survives the pointer leaving: the look falls back to Normal outside and is Pressed
    // again on return.
    if (m_pressed && m_inside) return State::Pressed;
    if (m_inside) return State::Highlighted;
    return State::Normal;
}

void Selectable::refresh_state() {
    const State now = state();
    if (now == m_reported) return;
    // Stored before the event is raised, so a listener that calls back in here does not get the
    // same change again.
    m_reported = now;
    on_state_changed.raise(*this, now);
}

void Selectable::on_pointer_enter(const PointerEvent&) {
    m_inside = true;
    refresh_state();
}

void Selectable::on_pointer_exit(const PointerEvent&) {
    m_inside = false;
    refresh_state();
}

void Selectable::on_pointer_down(const PointerEvent&) {
    m_pressed = true;
    refresh_state();
}

void Selectable::on_pointer_up(const PointerEvent&) {
    m_pressed = false;
    refresh_state();
}

void Selectable::on_disable() {
    m_inside = m_pressed = false;
    refresh_state();
}

}  // namespace gb
