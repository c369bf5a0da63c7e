#pragma once
// The 30-day login calendar.

#include "ui/forms/form_base.h"

namespace gb {

class FormDailyReward : public FormBase {
public:
    // Opens the calendar when the content manager allows it today.
    // TODO: daily rewards fills this in.
    virtual void Init() {}
    // The calendar's video was watched to the end: the day's reward is doubled.
    // TODO: filled in by its owner.
    virtual void WatchVideoAdsX2RewardSuccessful() {}
};

}  // namespace gb
