#pragma once
// The coin shop, once on the map and once in a level. Every buy button starts a store purchase through the hub;
// the hub calls PurchaseSuccess (coin packs 0 to 9 and the coin subscription 26), PurchasePackUser (the free-user
// pack 13 and the spend pack 14) or PurchaseFailed. Closing reopens the screen named by the origin tag of the
// scene's no-coin popup. Its numbers come from the coin shop table (CoinShop()).
//
// Its waiting cover and reward popup are not its children: the pack offers use them while the shop is closed.

#include <array>
#include <vector>

#include "shop/coin_shop_table.h"
#include "ui/forms/form_base.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class FormPopupNoCoin;
class ItemPack;
class ItemShop;
class Result_Pop;
class ScrollView;
class Text;

class FormShop : public FormBase {
public:
    static constexpr int kRows = 10;
    static constexpr int kSubscriptionItem = 26;
    static constexpr int kFreeUserItem = 13;
    static constexpr int kSpendPackItem = 14;

    const char* clipAudioBuyDone = nullptr;
    bool isSale = false;
    int prosale = 0;
    std::array<int, CoinShopTable::kPacks> lstCoins{};
    Ref<Text> txtCoins;
    Ref<Object> loading;
    Ref<Result_Pop> resultPopup;
    Ref<Object> objBaseHide, objCoinAll, objCoinLess, objCoinMore;
    Ref<ScrollView> scrollrectMore;
    std::vector<Ref<Object>> lstObjAdsInShop;
    std::vector<Ref<ItemShop>> lstItemShop;  // display order 0 to 9
    Ref<ItemPack> itemPack;
    Ref<Object> objItemPackFreeUser, objItem2Less, objItem3Less, objRestorePurchase;
    Ref<FormPopupNoCoin> formNoCoin;  // the no-coin popup of the same scene; its tag says where to go back
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();

    // Takes the table's coins and sale; a view calls it once after building.
    void Configure(const CoinShopTable& table);

    void Open() override;
    void Close() override;
    virtual void SetItem2Less(bool active);
    virtual void SetItem3Less(bool active);
    virtual void SetLoading(bool active);

    void IapItems(int itemId);
    void _OnClickRestore();
    // Shows the three-row face; the "more" button shows the seven packs instead.
    void SelectTabs(int id);
    void ShowMore();
    void LoadData();
    void TurnOffIconAds(bool isRemoveAds);
    void CheckPackSpendUser();
    virtual void PurchaseSuccess(int id);
    virtual void PurchasePackUser(int id);
    void PuchaseSuccessRewardPack();
    virtual void PurchaseFailed();
    void DisableLoading();
    void ShowEffCoin(int coin);
    void ShowEffBooster();

    // Opens the scene sellers' reward popup over every popup, the shop included, with the lines; false without one.
    bool ShowRewardsInFront(const Object* owner, RewardLines lines);

    // The coins item `id` pays now: the entry it reads, raised while the sale runs.
    int CoinsOf(int id) const;
    bool InLevel() const;

protected:
    void update() override;

private:
    void FreeUserRule(bool condition);
    void AddMinutes(int minutes, const std::string& line);
    void RemoveAdsBonus();
    void ShowRewards();
    void LogIap(int id);
};

}  // namespace gb
