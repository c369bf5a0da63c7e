#pragma once
// The special-offer popup, once on the map and once in a level. It shows, at most once a day, the spend pack of
// the booster the player keeps using (purchase item 14): coins and a stock of that booster. It also grants the
// free-user gift pack (item 13) when that purchase completes while it is open.

#include <array>
#include <string>

#include "ui/forms/form_base.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class FormPackSpecial : public FormBase {
public:
    static constexpr int kSpendPackItem = 14;
    static constexpr int kFreeUserItem = 13;
    static constexpr int kFirstLevel = 23;
    static constexpr int kOffers = 4;
    static constexpr std::string_view kKeyOpen = "keyOpenPackSpendUser";
    static constexpr std::string_view kKeyBought = "keyBoughtPackSpend_";
    static constexpr std::string_view kKeyShowed = "ShowedInDaySpendPack_";

    int ID = 0;
    Ref<Object> objPackSuper, objPackSpeical;
    std::array<Ref<Object>, kOffers> lstImgGift;
    const char* clipAudioBuyDone = nullptr;
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();

    // Opens the spend-pack offer when one is due today; false when it opened none.
    virtual bool Init();
    void SetGift(int index);
    void IapItems(int itemId);
    void Close() override;
    // The grant of item 13 or 14 after its purchase was confirmed.
    virtual void PurchaseSuccessful(int itemId);
    void PurchaseItem13Successful();
    void PurchaseItem14Successful();
    // The popup's coins of an offer: 3000 for the rainbow and Poseidon offers, 3500 for the others.
    static int GetCoinAdd(int index);
};

}  // namespace gb
