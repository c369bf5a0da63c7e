#pragma once
// A control that does something when tapped: a press and a release on it, without a drag in between.
// `role` names it for the test driver, "FormPause/close".

#include <string>

#include "platform/ui/selectable.h"

namespace gb {

class Button : public Selectable {
public:
    std::string role;
    EventList<> on_click;

    uint32_t pointer_events() const override { return Selectable::pointer_events() | pointer::Click; }
    void on_pointer_click(const PointerEvent&) override;
    // As a tap would, when interactable.
    void click();
};

}  // namespace gb
