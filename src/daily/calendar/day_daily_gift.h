#pragma once
// One day slot of the login calendar: shown plain, with today's highlight, or with the claimed mark.

#include "platform/core/component.h"

namespace gb {

class TweenSet;

class DayDailyGift : public Component {
public:
    Ref<TweenSet> popup;  // its "Open" pops the slot in
    Ref<Object> objSelected, objClaimed;

    virtual void Close();
    virtual void NotClaimed();
    virtual void Selected();
    virtual void Claimed();
    void Open();
    void ResetAnim();
    void SetSelectedActive(bool active);
    void SetClaimedActive(bool active);

private:
    void show_with(bool selected, bool claimed);
};

}  // namespace gb
