/*
 * Counts down the delay, then the current phase, and swaps the picture whenever a phase runs out.
 */
#include "ui/display/legacy/light_auto_on_off.h"

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

namespace gb {

void LightAutoOnOff::on_enable() {
    timeDelay = TimeDelay;
    // IsOn is not reset, so a light hidden while off comes back off, with a full phase ahead.
    timeRun = IsOn ? TimeOn : TimeOff;
    show();
}

void LightAutoOnOff::update() {
    if (timeDelay > 0) {
        timeDelay -= Time::delta;
        return;
    }
    timeRun -= Time::delta;
    if (timeRun > 0) return;
    IsOn = !IsOn;
    timeRun = IsOn ? TimeOn : TimeOff;
    show();
}

void LightAutoOnOff::show() {
    auto* image = get<Image>();
    if (!image) return;
    image->sprite = IsOn ? sprOn : sprOff;
    // Comes after the sprite is set, since the size is taken from the new picture.
    image->set_native_size();
}

}  // namespace gb
