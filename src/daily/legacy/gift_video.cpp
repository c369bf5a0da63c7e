/*
 * Plays the row's opening motion and writes each reward's amount as "+N", matching rewards, icons
 * and texts by position.
 */
#include "daily/legacy/gift_video.h"

#include <string>

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gb {

void GiftVideo::Init(const std::vector<RewardItem>& list, bool isActive) {
    if (row) row->set_active(isActive);
    if (motion) motion->restart("Open");
    for (size_t i = 0; i < list.size(); ++i) {
        // Rewards beyond the icons or texts are passed over; a shorter list leaves the remaining
        // ones as they were.
        if (i < icons.size() && !icons[i].empty() && icons[i][0]) icons[i][0]->object().set_active(true);
        if (i < texts.size() && texts[i]) texts[i]->set_text("+" + std::to_string(list[i].Number));
    }
}

}  // namespace gb
