/*
 * Raises on_click for taps and for direct calls of click(), as long as the button is active,
 * enabled and interactable.
 */
#include "platform/ui/button.h"

namespace gb {

void Button::on_pointer_click(const PointerEvent&) {
    click();
}

void Button::click() {
    if (active_and_enabled() && interactable()) on_click.raise(*this);
}

}  // namespace gb
