#pragma once
// Pieces that the pre-level popup's and the win screen's views share: anchored rectangles, the bottom panels of
// the pre-level popup, its coin gift and the reward toast.

#include <string>

#include <glm/vec2.hpp>

#include "platform/core/ref.h"
#include "platform/ui/rect_transform.h"

namespace gb {

class FormPopupPlay;
class Object;
class UIGiftBoxReward;

// A rectangle centred at `at` from the top centre of its parent.
RectSpec top_rect(glm::vec2 at, glm::vec2 size);
// A rectangle centred at `at` from the bottom centre of its parent.
RectSpec bottom_rect(glm::vec2 at, glm::vec2 size);
// A square of `size` whose centre is `offset` from the corner `anchor` ({1, 0} is the bottom right).
RectSpec corner_rect(glm::vec2 anchor, glm::vec2 offset, float size);

// The Play panel and, in its place while an offer stands, the free-booster offer with Play beside the video.
void add_play_panels(Object& content, FormPopupPlay& form);
// The coin gift: its amount, its video button and the cooldown that replaces the button.
void add_coin_gift(Object& content, FormPopupPlay& form, const char* cooldownKey);
// A toast of one granted reward, hidden until its Init; `owner` names the roles ("<owner>/toast").
Ref<UIGiftBoxReward> add_reward_toast(Object& parent, const std::string& owner);

}  // namespace gb
