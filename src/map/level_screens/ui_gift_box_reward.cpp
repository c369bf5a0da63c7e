/*
 * Init fills the toast, shows it and sets a timer; the timer and a click both end in AutoClose,
 * which starts the closing motion.
 */
#include "map/level_screens/ui_gift_box_reward.h"

#include "map/level_screens/reward_display.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gb {

void UIGiftBoxReward::Open() {
    isOpened = true;
    object().set_active(true);
}

void UIGiftBoxReward::Close() {
    isOpened = false;
    object().set_active(false);
}

void UIGiftBoxReward::Init(RewardType type, int number) {
    typeGift = type;
    numberGift = number;
    Open();
    PlaySound(rewardClip);
    if (txtNumberGift) txtNumberGift->set_text(reward_amount_text(type, number));
    if (iconGift) {
        iconGift->set_picture(reward_icon(lstSpriteGift, type));
        iconGift->set_native_size();
    }
    if (popup) popup->restart("Open");
    // Init may run while an earlier reward is still up; without the cancel, the old timer would
    // cut the new one short.
    cancel(&UIGiftBoxReward::AutoClose);
    after(timeToLive, &UIGiftBoxReward::AutoClose);
}

void UIGiftBoxReward::_GetGiftClick() {
    PlaySound(clipBtnClick);
    // Otherwise the timer would restart the closing motion after the click.
    cancel(&UIGiftBoxReward::AutoClose);
    AutoClose();
}

void UIGiftBoxReward::AutoClose() {
    // With no tween set there is no motion whose end could call Close, so the toast hides at once.
    if (popup)
        popup->restart("Close");
    else
        Close();
}

}  // namespace gb
