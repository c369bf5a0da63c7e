/*
 * Activates a popup before its "Open" motion and restarts motions by name; a null popup is
 * ignored.
 */
#include "island/popup_motion.h"

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"

namespace gb {

void play_popup_motion(const Ref<Object>& popup, std::string_view id) {
    if (!popup) return;
    if (id == "Open") popup->set_active(true);
    if (!restart_if_present(popup->get<TweenSet>(), id) && id == "Close") popup->set_active(false);
}

}  // namespace gb
