#pragma once
// Where the connectivity probe goes: the setting "probe.url".
// TODO: design-tables fills this in (a local answer when the setting is empty).

#include <string>

#include "platform/content/settings.h"

namespace gb {

// The address to GET.
// TODO: design-tables fills this in.
inline std::string ProbeAddress() {
    return Settings::text("probe.url");
}

}  // namespace gb
