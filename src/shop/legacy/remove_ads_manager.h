#pragma once
// Older shop panels. RemoveAdsManager: a remove-ads panel whose glow pauses while the panel is shown, with a
// bought face that nothing switches on any more. CheckPack: three older pack offers, each hidden once saved state of
// an older version says it was bought ("special_0" to "special_2" equal to 1).

#include "platform/core/component.h"

namespace gb {

class RemoveAdsManager : public Component {
public:
    Ref<Object> objNotBuy, objBought, effWin;

    void CallBackRemoveAds();

protected:
    void on_enable() override;
    void on_disable() override;
};

class CheckPack : public Component {
public:
    Ref<Object> objPack1, objPack2, objPack3;

protected:
    void on_enable() override;
};

}  // namespace gb
