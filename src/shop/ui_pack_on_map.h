#pragma once
// The timed pack's button in the map's left column: the pack's picture over the offer's countdown. It opens the
// pack popup, and hides itself when the countdown is over or the pack is bought.

#include "data/pack.h"
#include "ui/forms/form_base.h"

namespace gb {

class CountDownTimes;
class UIPack;

class UIPackOnMap : public FormBase {
public:
    Ref<gb::UIPack> UIPack;
    Ref<CountDownTimes> countDown;  // entry 0 is the pack's
    PACK type = PACK::None;
    float timeInitPack = 0;

    PACK Type() const { return type; }
    void Open() override;
    void Close() override;
    // Shows the button for a pack; resetTime starts a fresh offer and opens the popup.
    virtual void Init(PACK type, float timeInit, bool resetTime);
    void ResetCountDownTimePack();
    void _DoneCownDownTimePack();
    void OpenPack();
    void _Click();

private:
    void SetCountDown();
};

}  // namespace gb
