/*
 * Keeps one live component, which compares the app's version with the set one shortly after start
 * and may show the update popup.
 */
#include "net/hx_remote.h"

#include "platform/core/object.h"
#include "platform/system/device.h"
#include "platform/ui/unicode.h"

namespace gb {

bool HX_Remote::SortsBefore(std::string_view appVersion, std::string_view newest) {
    return unicode::lower(appVersion) < unicode::lower(newest);
}

void HX_Remote::awake() {
    if (current && current.get() != this) {
        object().set_active(false);
        Object::destroy(object());
        return;
    }
    current = this;
}

void HX_Remote::start() {
    after(kCheckDelay, &HX_Remote::CheckVersion);
}

void HX_Remote::on_destroy() {
    if (current.get() == this) current.reset();
}

void HX_Remote::CheckVersion() {
    // Equal versions show nothing, nor does an empty version, since no text sorts before it.
    if (SortsBefore(Device::facts().app_version, version) && PopUpdate) PopUpdate->set_active(true);
}

}  // namespace gb
