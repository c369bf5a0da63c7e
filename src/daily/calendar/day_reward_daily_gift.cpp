#include "daily/calendar/day_reward_daily_gift.h"

#include "daily/form_daily_reward.h"
#include "data/variable_system.h"
#include "platform/core/object.h"

namespace gb {

namespace {
void show(const Ref<Object>& object, bool shown) {
    if (object) object->set_active(shown);
}
}  // namespace

void DayRewardDailyGift::Open() {
    object().set_active(true);
    isOpened = true;
}

void DayRewardDailyGift::Close() {
    show(btnClaim, false);
    show(btnX2Reward, false);
    show(objClaimed, false);
    object().set_active(false);
    isOpened = false;
}

void DayRewardDailyGift::Init(int day_, bool isClaimed_) {
    day = day_;
    isClaimed = isClaimed_;
    isClaimClick = VariableSystem::IsNormalClaimDailyGift();
    for (auto& icon : lstIconReward) show(icon, false);
    Open();
    if (day >= 1 && day <= static_cast<int>(lstIconReward.size()))
        show(lstIconReward[static_cast<size_t>(day - 1)], true);
    show(btnClaim, !isClaimed && !isClaimClick);
    show(btnX2Reward, !isClaimed && isClaimClick);
    show(objClaimed, isClaimed);
}

void DayRewardDailyGift::_ClaimClick() {
    if (isClaimClick) return;
    isClaimClick = true;
    PlaySound(clipBtnClick);
    show(btnClaim, false);
    show(btnX2Reward, true);
    if (myParent) myParent->ClaimClick();
}

void DayRewardDailyGift::_X2RewardClick() {
    PlaySound(clipBtnClick);
    if (myParent) myParent->X2RewardClick();
}

void DayRewardDailyGift::SetClaimed() {
    isClaimed = true;
    show(btnClaim, false);
    show(btnX2Reward, false);
    show(objClaimed, true);
}

void DayRewardDailyGift::SetClaimed(bool state) {
    show(objClaimed, state);
}

}  // namespace gb
