/*
 * Logs taps through a listener added on waking; an object without a button gets none.
 */
#include "ui/developer/legacy/inert_tests.h"

#include "platform/base/log.h"
#include "platform/ui/button.h"

namespace gb {

void Test::awake() {
    if (Button* button = get<Button>()) button->on_click.add(*this, [] { log::info("Click"); });
}

void Test::Click() {
    log::info("Click");
}

}  // namespace gb
