/*
 * Runs the gift panel through its states: unclaimed with the claim button, claimed once with the
 * video button, and finally claimed with the mark alone. Clicks change the buttons here and are
 * passed on to myParent.
 */
#include "daily/calendar/day_reward_daily_gift.h"

#include "daily/form_daily_reward.h"
#include "data/variable_system.h"
#include "platform/core/object.h"

namespace gb {

void DayRewardDailyGift::Open() {
    object().set_active(true);
    isOpened = true;
}

void DayRewardDailyGift::Close() {
    set_shown(btnClaim, false);
    set_shown(btnX2Reward, false);
    set_shown(objClaimed, false);
    object().set_active(false);
    isOpened = false;
}

void DayRewardDailyGift::Init(int day_, bool isClaimed_) {
    day = day_;
    isClaimed = isClaimed_;
    isClaimClick = VariableSystem::IsNormalClaimDailyGift();
    // All pictures are hidden first, so Init can be called again for another day. Day 1 shows
    // index 0; a day outside the list shows none.
    for (auto& icon : lstIconReward) set_shown(icon, false);
    Open();
    if (day >= 1 && day <= static_cast<int>(lstIconReward.size()))
        set_shown(lstIconReward[static_cast<size_t>(day - 1)], true);
    set_shown(btnClaim, !isClaimed && !isClaimClick);
    set_shown(btnX2Reward, !isClaimed && isClaimClick);
    set_shown(objClaimed, isClaimed);
}

void DayRewardDailyGift::_ClaimClick() {
    if (isClaimClick) return;
    // Set before the parent is told, so a repeated click is ignored.
    isClaimClick = true;
    PlaySound(clipBtnClick);
    set_shown(btnClaim, false);
    set_shown(btnX2Reward, true);
    if (myParent) myParent->ClaimClick();
}

void DayRewardDailyGift::_X2RewardClick() {
    PlaySound(clipBtnClick);
    if (myParent) myParent->X2RewardClick();
}

void DayRewardDailyGift::SetClaimed() {
    isClaimed = true;
    set_shown(btnClaim, false);
    set_shown(btnX2Reward, false);
    set_shown(objClaimed, true);
}

// Changes only the mark; isClaimed and the buttons stay as they are.
void DayRewardDailyGift::SetClaimed(bool state) {
    set_shown(objClaimed, state);
}

}  // namespace gb
