/*
 * Restarts a named tween on request; without a tween set, given or found on its own object, both
 * calls do nothing.
 */
#include "map/legacy/map_tab_bottom.h"

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"

namespace gb {

void MapTabBottom::awake() {
    if (!popup) popup = Ref<TweenSet>(object().get<TweenSet>());
}

void MapTabBottom::Open() {
    if (popup) popup->restart("Open");
}

void MapTabBottom::Close() {
    if (popup) popup->restart("Close");
}

}  // namespace gb
