/*
 * Draws one gift by weight, offers it for a rewarded video and pays it out, and keeps the listener
 * list that says the offer is over. Init picks the gift and fixes its amount before the box is
 * shown, so the offer, the grant and the reward card read the same itemReward and itemNumber.
 * After that, either a decline closes the box, or WatchVideoSuccessful grants, swaps the cards and
 * starts a timer. The timer and the two closing buttons all end in OffPopupGift, so each button
 * cancels the timer first to keep the event from being raised twice.
 */
#include "map/level_screens/ui_watch_video_gift_box.h"

#include <algorithm>
#include <array>

#include "data/boost_type.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "map/level_screens/form_popup_win.h"
#include "map/level_screens/reward_display.h"
#include "net/log_manager.h"
#include "platform/anim/tween_set.h"
#include "platform/system/random.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/hx_ads.h"
#include "shop/hx_interface.h"

namespace gb {

namespace {
// Position 0 is left to the coins, and GiftPictureIndex also returns it for a kind that is not
// listed here.
constexpr std::array<std::pair<RewardType, int>, 7> kGiftPictures{{
    {RewardType::ThreeBallShow, 1},
    {RewardType::ShowMoreWay, 2},
    {RewardType::RainBow, 3},
    {RewardType::Dragon, 4},
    {RewardType::LockDead, 5},
    {RewardType::LockDevil, 6},
    {RewardType::LocksubHolo, 7},
}};

// The booster of the same member name; None for Gold and None.
BoostType boost_of(RewardType type) {
    const int value = static_cast<int>(type);
    // The named cases must come before the shift by one at the end, which holds only for the run
    // from BlueBallBoost to LocksubHolo.
    if (type == RewardType::Gold || type == RewardType::None) return BoostType::None;
    if (type == RewardType::ThreeBallsBoost) return BoostType::ThreeBallsBoost;
    if (type == RewardType::FiveBallsBoost) return BoostType::FiveBallsBoost;
    if (type == RewardType::UnLimitTimePlay) return BoostType::UnLimitTimePlay;
    return static_cast<BoostType>(value - 1);  // BlueBallBoost 1 .. LocksubHolo 12 sit one above BoostType
}

}  // namespace

void GiftBoxEvent::add(Component& owner, std::function<void()> handler) {
    m_listeners.emplace_back(Ref<Component>(owner), std::move(handler));
}

void GiftBoxEvent::remove(const Component& owner) {
    // Entries whose owner is gone are dropped along with the given owner's, so dead listeners do
    // not pile up.
    std::erase_if(m_listeners, [&](const auto& entry) { return !entry.first || entry.first.get() == &owner; });
}

void GiftBoxEvent::raise() {
    std::erase_if(m_listeners, [](const auto& entry) { return !entry.first; });
    const auto listeners = m_listeners;  // a handler may unsubscribe
    // A handler removed during the raise is still called from the copy, but the test on owner
    // skips a component destroyed by an earlier handler.
    for (const auto& [owner, handler] : listeners)
        if (owner) handler();
}

int UIWatchVideoGiftBox::Choose(const std::vector<float>& probs, float random01) {
    if (probs.empty()) return -1;
    float total = 0;
    for (float weight : probs) total += weight;
    float r = total * random01;
    // With weights 1, 3, 6 and a draw of 0.5, r starts at 5; 1 is not above it, so r falls to 4; 3
    // is not, so r falls to 1; 6 is, which gives index 2. The comparison is strict, so a zero
    // weight is passed over even when r is 0.
    for (size_t i = 0; i < probs.size(); ++i) {
        if (probs[i] > r) return static_cast<int>(i);
        r -= probs[i];
    }
    // Reached when rounding or a random value of exactly 1 uses up the walk, and also when the
    // weights are all zero.
    return static_cast<int>(probs.size()) - 1;
}

int UIWatchVideoGiftBox::GiftPictureIndex(RewardType type) {
    for (const auto& [kind, index] : kGiftPictures)
        if (kind == type) return index;
    return 0;
}

int UIWatchVideoGiftBox::DrawAmount(const GiftBox& gift) {
    // The upper bound of the draw is exclusive, hence the + 1: min 2 and max 4 give 2, 3 or 4.
    return gift.isMinMax ? Random::range(gift.min, gift.max + 1) : gift.number;
}

void UIWatchVideoGiftBox::Open() {
    isOpened = true;
    object().set_active(true);
    if (HX_Ads::Current) HX_Ads::Current->ShowMRec();
}

void UIWatchVideoGiftBox::Close() {
    // The ad shown by Open stays up while the win screen is still open behind the box.
    const bool winOpen = GamePlay::Instance && GamePlay::Instance->formWin && GamePlay::Instance->formWin->isOpened;
    if (!winOpen && HX_Ads::Current) HX_Ads::Current->DestroyMREC();
    isOpened = false;
    object().set_active(false);
}

void UIWatchVideoGiftBox::Init(std::vector<GiftBox> list) {
    lstGiftBox = std::move(list);
    std::vector<float> weights;
    for (const GiftBox& gift : lstGiftBox) weights.push_back(gift.probability);
    const int drawn = Choose(weights, Random::value());
    // An empty list draws -1, which must not be used as an index; the gift is then gold with
    // GiftBox's default amounts.
    itemReward = drawn < 0 ? GiftBox{.type = RewardType::Gold} : lstGiftBox[static_cast<size_t>(drawn)];
    itemNumber = DrawAmount(itemReward);

    Open();
    const int picture = GiftPictureIndex(itemReward.type);
    for (size_t i = 0; i < lstObjGifts.size(); ++i) set_shown(lstObjGifts[i], static_cast<int>(i) == picture);
    if (txtGifts) txtGifts->set_text("+" + std::to_string(itemNumber));

    set_shown(txtNoThank, false);
    // Calls may still be pending from an earlier offer. Cancelling this one restarts the delay in
    // full, and cancelling OffPopup below keeps an earlier grant's timer from ending the new
    // offer.
    cancel(&UIWatchVideoGiftBox::ShowNoThank);
    after(timeDelayOnNoThank, &UIWatchVideoGiftBox::ShowNoThank);
    cancel(&UIWatchVideoGiftBox::OffPopup);

    if (popup) {
        popup->object().set_active(true);
        popup->restart("Open");
    }
    if (popupReward) {
        popupReward->object().set_active(false);
        popupReward->restart("Close");
    }
    // The button is on from the start; only its words wait for timeDelayOnNoThank.
    set_shown(btnNoThank, true);
    set_shown(btnTapToContinue, false);
}

void UIWatchVideoGiftBox::ShowNoThank() {
    set_shown(txtNoThank, true);
}

void UIWatchVideoGiftBox::_WatchVideoClick() {
    PlaySound(clipBtnClick);
    // Nothing is granted here: the payout waits for WatchVideoSuccessful.
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(kRewardVideo);
}

void UIWatchVideoGiftBox::Grant(RewardType type, int amount) {
    if (type == RewardType::None) return;
    if (type == RewardType::Gold) {
        VariableSystem::AddCoin(amount);
        LogManager::LogResource("source", "Xem_Hop_Qua_Win_Game", "", "gold", amount, VariableSystem::LevelMax());
        return;
    }
    VariableSystem::AddBoost(boost_of(type), amount);
    // The map sets the flag when it next loads; a replay from this win screen must already find lives free.
    if (type == RewardType::UnLimitTimePlay && amount > 0) VariableSystem::isLimitedTime = true;
}

void UIWatchVideoGiftBox::WatchVideoSuccessful() {
    // Paid before the cards are swapped, so leaving the reward card early does not lose the gift.
    Grant(itemReward.type, itemNumber);
    after(kGrantedSeconds, &UIWatchVideoGiftBox::OffPopup);
    set_shown(popup, false);
    if (popupReward) {
        popupReward->object().set_active(true);
        PlaySound(rewardClip);
        popupReward->restart("Open");
    }
    set_shown(btnNoThank, false);
    set_shown(btnTapToContinue, true);
    if (iconReward) {
        iconReward->set_picture(reward_icon(lstIconReward, itemReward.type));
        iconReward->set_native_size();
    }
    if (txtNumberReward) txtNumberReward->set_text(reward_amount_text(itemReward.type, itemNumber));
}

// Runs when the reward card is left alone for kGrantedSeconds. It hides the card and raises the
// event but does not itself call Close, unlike the two buttons.
void UIWatchVideoGiftBox::OffPopup() {
    if (popupReward) {
        popupReward->restart("Close");
        popupReward->object().set_active(false);
    }
    OffPopupGift.raise();
}

void UIWatchVideoGiftBox::_TapToContinueClick() {
    cancel(&UIWatchVideoGiftBox::OffPopup);
    // Listeners run before Close, so Close sees the win screen's isOpened as they leave it.
    OffPopupGift.raise();
    Close();
}

void UIWatchVideoGiftBox::_CloseClick() {
    PlaySound(clipBtnClick);
    cancel(&UIWatchVideoGiftBox::OffPopup);
    OffPopupGift.raise();
    Close();
}

}  // namespace gb
