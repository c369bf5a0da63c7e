#pragma once
// A toast with one granted reward (icon and "+N") that closes itself after timeToLive seconds. Open and Close only
// show and hide it; its motion is the tween set's "Open" and "Close", and the end of "Close" calls Close.

#include <vector>

#include "data/design/gift_box.h"
#include "platform/render/sprite.h"
#include "ui/forms/form_base.h"

namespace gb {

class Image;
class Text;
class TweenSet;

class UIGiftBoxReward : public FormBase {
public:
    Ref<TweenSet> popup;
    float timeToLive = 2;
    Ref<Image> iconGift;
    Ref<Text> txtNumberGift;
    std::vector<SpriteRef> lstSpriteGift;  // by reward kind, as reward_icon reads it
    const char* rewardClip = nullptr;
    RewardType typeGift = RewardType::None;
    int numberGift = 0;

    void Open() override;
    void Close() override;
    virtual void Init(RewardType type, int number);
    virtual void _GetGiftClick();

private:
    void AutoClose();
};

}  // namespace gb
