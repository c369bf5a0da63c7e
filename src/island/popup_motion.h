#pragma once
// The island entry's popups on the map: shown by their "Open" motion and hidden by the end of their "Close".

#include <string_view>

#include "platform/core/ref.h"

namespace gb {

class Object;

// Plays the popup's motion of that id. "Open" shows the popup first; a "Close" that it lacks hides it at once.
void play_popup_motion(const Ref<Object>& popup, std::string_view id);

}  // namespace gb
