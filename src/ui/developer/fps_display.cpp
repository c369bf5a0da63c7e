/*
 * Blends each unscaled frame time into a running value and writes it to a label whose visibility
 * follows the component's enabled state.
 */
#include "ui/developer/fps_display.h"

#include <fmt/format.h>

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"

namespace gb {

void FPSDisplay::on_enable() {
    if (label) label->object().set_active(true);
}

void FPSDisplay::on_disable() {
    if (label) label->object().set_active(false);
}

void FPSDisplay::update() {
    // From 0, steady 0.02 s frames give 0.002, then 0.0038, closing in on 0.02.
    deltaTime += (Time::unscaled_delta - deltaTime) * kSmoothing;
    if (!label || deltaTime <= 0) return;
    label->set_text(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

}  // namespace gb
