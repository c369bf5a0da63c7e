/*
 * Turns the frame's touches, mouse position and wheel into events for interface components.
 * process() lays out the interface, finds the top object under each touch and, by the touch's
 * phase, takes it through move_hover(), press(), hold() and release(). What must last from frame
 * to frame is kept in one Pointer per touch id, where 0 is the mouse. Objects and components are
 * remembered there as Refs, since they may be destroyed between two events.
 */
#include "platform/ui/event_system.h"

#include <map>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/ui/interface.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/pointer_events.h"

namespace gb {

namespace {
constexpr float kWheelPerNotch = 0.1f;  // as Input reads the wheel

// may_click is set by a press and cleared when a drag begins, so a press that became a drag
// doesn't end as a click.
struct Pointer {
    Ref<Object> hovered;
    Ref<Component> pressed;  // took the press, or clicks on release when nothing took it
    Ref<Component> dragged;
    glm::vec2 press_position{0};
    bool dragging = false;
    bool may_click = false;
};

std::map<int, Pointer>& pointers() {
    // Adding to a map leaves references to its other entries valid; process() holds one while
    // handlers run.
    static std::map<int, Pointer> all;
    return all;
}

PointerHandler* handler_of(Component* c, uint32_t event) {
    if (!c || !c->active_and_enabled()) return nullptr;
    auto* handler = dynamic_cast<PointerHandler*>(c);
    // One matching bit is enough, so a search for BeginDrag or Drag finds a component that takes
    // just one of them.
    return handler && (handler->pointer_events() & event) ? handler : nullptr;
}

// The nearest component at or above the object that takes the event.
Component* find_handler(Object* from, uint32_t event) {
    // On one object the first component that takes the event wins. Disabled ones are passed over,
    // and the search goes on upwards.
    for (Object* o = from; o; o = o->parent())
        for (auto& c : o->components())
            if (!c->removed() && handler_of(c.get(), event)) return c.get();
    return nullptr;
}

template <class Fn>
void deliver(Component* target, uint32_t event, const char* hook, Fn&& fn) {
    // Asked again at the moment of the call: a null target, or one disabled since it was found,
    // gets nothing.
    if (PointerHandler* handler = handler_of(target, event)) guarded(*target, hook, [&] { fn(*handler); });
}

// Enter and exit go to every object between the old and the new element and their common ancestor.
void move_hover(Pointer& p, Object* now, const PointerEvent& e) {
    Object* before = p.hovered.get();
    if (before == now) return;
    // Both lists are gathered before any handler runs, as handlers may change the tree. Going from
    // one child of a panel to another, the first child exits and the second enters, while the
    // panel gets neither.
    std::vector<Ref<Object>> left, entered;
    for (Object* o = before; o; o = o->parent())
        if (!now || (o != now && !now->is_child_of(*o))) left.emplace_back(o);
    for (Object* o = now; o; o = o->parent())
        if (!before || (o != before && !before->is_child_of(*o))) entered.emplace_back(o);
    // Set before the handlers run, so that one asking hovered() gets the new object.
    p.hovered = Ref<Object>(now);
    for (auto& ref : left)
        if (Object* o = ref.get())
            for (auto& c : o->components())
                deliver(c.get(), pointer::Exit, "pointer exit", [&](PointerHandler& h) { h.on_pointer_exit(e); });
    // Reversed, so enter goes from the outermost object inwards, while exit went from the
    // innermost outwards.
    for (auto it = entered.rbegin(); it != entered.rend(); ++it)
        if (Object* o = it->get())
            for (auto& c : o->components())
                deliver(c.get(), pointer::Enter, "pointer enter", [&](PointerHandler& h) { h.on_pointer_enter(e); });
}

void press(Pointer& p, Object* hit, const PointerEvent& e) {
    p.press_position = e.position;
    p.dragging = false;
    p.may_click = true;
    Component* down = find_handler(hit, pointer::Down);
    // If nothing takes the press itself, the component that would take the click is remembered, so
    // that release() can compare with it. It gets no pointer down.
    p.pressed = Ref<Component>(down ? down : find_handler(hit, pointer::Click));
    p.dragged = Ref<Component>(find_handler(hit, pointer::BeginDrag | pointer::Drag));
    deliver(down, pointer::Down, "pointer down", [&](PointerHandler& h) { h.on_pointer_down(e); });
}

void hold(Pointer& p, const PointerEvent& e) {
    // Without a drag handler the distance isn't looked at, and the press can still become a click
    // however far it moves.
    if (!p.dragged) return;
    if (!p.dragging && glm::distance(e.position, p.press_position) >= EventSystem::kDragThreshold) {
        p.dragging = true;
        p.may_click = false;
        // The frame that crosses the threshold sends begin drag and then drag, with that frame's
        // delta alone; movement in earlier frames isn't added.
        deliver(p.dragged.get(), pointer::BeginDrag, "begin drag", [&](PointerHandler& h) { h.on_begin_drag(e); });
    }
    if (p.dragging && e.delta != glm::vec2(0))
        deliver(p.dragged.get(), pointer::Drag, "drag", [&](PointerHandler& h) { h.on_drag(e); });
}

void release(Pointer& p, Object* hit, const PointerEvent& e, bool cancelled) {
    Component* pressed = p.pressed.get();
    deliver(pressed, pointer::Up, "pointer up", [&](PointerHandler& h) { h.on_pointer_up(e); });
    // The release must lead to the same component as the press, though not to the same object:
    // pressing a button's label and releasing on its background still clicks.
    if (!cancelled && p.may_click && pressed && find_handler(hit, pointer::Click) == pressed)
        deliver(pressed, pointer::Click, "pointer click", [&](PointerHandler& h) { h.on_pointer_click(e); });
    // A cancelled touch gets its pointer up and end drag too, so handlers can leave their pressed
    // or dragging state; it just never clicks.
    if (p.dragging)
        deliver(p.dragged.get(), pointer::EndDrag, "end drag", [&](PointerHandler& h) { h.on_end_drag(e); });
    p.pressed.reset();
    p.dragged.reset();
    p.dragging = p.may_click = false;
}
}  // namespace

void EventSystem::process() {
    const View view = InterfaceView::current();
    // Must come before the hit tests below, which would otherwise use the places elements had
    // before this layout.
    Interface::layout();
    bool mouse_touching = false;
    for (const Touch& touch : Input::touches()) {
        Pointer& p = pointers()[touch.id];
        PointerEvent e{touch.id, touch.position, touch.delta, p.press_position, 0, view};
        Object* hit = Interface::top_object(touch.position);
        mouse_touching = mouse_touching || touch.id == 0;
        switch (touch.phase) {
            case TouchPhase::Began:
                move_hover(p, hit, e);
                press(p, hit, e);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                move_hover(p, hit, e);
                hold(p, e);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // The last movement counts before the release: a quick swipe that crosses the
                // threshold in its final frame becomes a drag, not a click.
                hold(p, e);
                release(p, hit, e, touch.phase == TouchPhase::Canceled);
                // The mouse stays over what it was released on; a finger leaves.
                if (touch.id != 0) move_hover(p, nullptr, e);
                break;
        }
    }
    const glm::vec2 at = Input::pointer();
    // Looked up after the touches were handled, as their handlers may have opened, moved or
    // removed elements.
    Object* under = Interface::top_object(at);
    // A mouse without a touch this frame still moves over elements, so its hover is followed here.
    if (!mouse_touching) {
        Pointer& mouse = pointers()[0];
        move_hover(mouse, under, PointerEvent{0, at, {0, 0}, mouse.press_position, 0, view});
    }
    if (Input::wheel() != 0) {
        // Turns the wheel value back into notches: 0.2 becomes 2.
        PointerEvent e{0, at, {0, 0}, at, Input::wheel() / kWheelPerNotch, view};
        deliver(find_handler(under, pointer::Scroll), pointer::Scroll, "scroll",
                [&](PointerHandler& h) { h.on_scroll(e); });
    }
    Input::set_pointer_over_interface(under != nullptr);
}

Object* EventSystem::hovered(int pointer) {
    // Uses find rather than indexing, so asking about an unknown pointer gives null and adds no
    // entry.
    auto it = pointers().find(pointer);
    return it == pointers().end() ? nullptr : it->second.hovered.get();
}

void EventSystem::reset() {
    // Sends no exit, pointer up or end drag: a component in the middle of a press isn't told.
    pointers().clear();
}

}  // namespace gb
