#pragma once
// The gift panel of the login calendar: today's gift picture, the claim button, the video button and the
// claimed mark.

#include <vector>

#include "ui/forms/form_base.h"

namespace gb {

class FormDailyReward;

class DayRewardDailyGift : public FormBase {
public:
    Ref<FormDailyReward> myParent;
    std::vector<Ref<Object>> lstIconReward;  // index day - 1
    Ref<Object> objClaimed, btnClaim, btnX2Reward;
    int day = 1;
    bool isClaimed = false;
    bool isClaimClick = false;  // claimed with the claim button

    void Open() override;
    void Close() override;
    virtual void Init(int day, bool isClaimed);
    virtual void _ClaimClick();
    virtual void _X2RewardClick();
    // The final state: both buttons hidden, the claimed mark shown.
    void SetClaimed();
    void SetClaimed(bool state);
};

}  // namespace gb
