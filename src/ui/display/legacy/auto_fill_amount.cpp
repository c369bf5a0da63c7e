/*
 * Runs a routine that raises the image's fill step by step and drops it at the end; without an
 * image, Auto does nothing.
 */
#include "ui/display/legacy/auto_fill_amount.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

namespace gb {

void AutoFillAmount::awake() {
    // The first charge continues from the fill the image already shows.
    if (auto* image = get<Image>()) fillAmountCurrent = image->fill_amount();
}

void AutoFillAmount::Auto() {
    if (get<Image>()) start_routine(IEFill());
}

void AutoFillAmount::show(float amount) {
    if (auto* image = get<Image>()) image->set_fill_amount(amount);
}

Routine AutoFillAmount::IEFill() {
    while (fillAmountCurrent < fillAmountMax) {
        // A step of 0.02 s at speed 1 adds 0.02. The clamp stops at 1, so fillAmountMax must not
        // exceed 1 for the loop to end.
        fillAmountCurrent = std::clamp(fillAmountCurrent + Time::fixed_delta * speed, 0.0f, 1.0f);
        show(fillAmountCurrent);
        co_await physics_step();
    }
    fillAmountCurrent = fillAmountMin;
    show(fillAmountCurrent);
}

}  // namespace gb
