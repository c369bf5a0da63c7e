#pragma once
// The watch-video gift box after a won level: one gift drawn by weight from the level band's list, granted for a
// rewarded video (reward 10). However it ends (granted, declined or tapped away) it raises OffPopupGift, after which
// the win screen shows its buttons. Open and Close only show and hide it.

#include <functional>
#include <vector>

#include "data/design/gift_box.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "ui/forms/form_base.h"

namespace gb {

class Button;
class Image;
class Text;
class TweenSet;

// A static event without arguments whose listeners are components: a listener that is gone is skipped.
class GiftBoxEvent {
public:
    void add(Component& owner, std::function<void()> handler);
    void remove(const Component& owner);
    void raise();
    size_t size() const { return m_listeners.size(); }

private:
    std::vector<std::pair<Ref<Component>, std::function<void()>>> m_listeners;
};

class UIWatchVideoGiftBox : public FormBase {
public:
    static constexpr int kRewardVideo = 10;
    static constexpr float kGrantedSeconds = 4;

    Ref<TweenSet> popup;
    Ref<Button> btnNoThank;
    Ref<Text> txtNoThank;
    Ref<Button> btnTapToContinue;
    Ref<TweenSet> popupReward;
    Ref<Image> iconReward;
    std::vector<SpriteRef> lstIconReward;  // by reward kind, as reward_icon reads it
    Ref<Text> txtNumberReward;
    float timeDelayOnNoThank = 2;
    const char* rewardClip = nullptr;
    std::vector<Ref<Object>> lstObjGifts;  // the offer's gift pictures, by GiftPictureIndex
    Ref<Text> txtGifts;
    std::vector<GiftBox> lstGiftBox;
    GiftBox itemReward;
    int itemNumber = 0;

    static inline GiftBoxEvent OffPopupGift;

    void Open() override;
    void Close() override;
    virtual void Init(std::vector<GiftBox> list);
    virtual void WatchVideoSuccessful();
    virtual void _WatchVideoClick();
    virtual void _CloseClick();
    virtual void _TapToContinueClick();

    // An index by weight: the first whose weight exceeds the draw, walking down from sum x random; the last when
    // the walk runs out. -1 for no weights.
    static int Choose(const std::vector<float>& probs, float random01);
    // Which of lstObjGifts shows a reward kind.
    static int GiftPictureIndex(RewardType type);
    // A win gift: coins (with their resource record), nothing for None, else that many of the booster of the same
    // name (minutes of unlimited lives for UnLimitTimePlay).
    static void Grant(RewardType type, int amount);
    // A gift's amount: number, or a uniform draw from min to max inclusive.
    static int DrawAmount(const GiftBox& gift);

private:
    void OffPopup();
    void ShowNoThank();
};

}  // namespace gb
