#pragma once
// The coin shop's rows: ItemShop holds one coin row's amount labels (normal, old and sale, and the variants shown
// while the row's pack also removes adverts); ItemPack is the spend-pack row, whose goods follow the offer of the
// day (index 0 to 3). A missing object or label is skipped.

#include <array>
#include <string>

#include "platform/core/component.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class FormShop;
class Text;

class ItemShop : public Component {
public:
    Ref<Object> objSale;  // the sale ribbon
    Ref<Text> txtPriceNormal, txtOldPrice, txtPriceSale, txtPriceAds, txtOldPriceAds;

    virtual void SetObjectSale(bool active);
    virtual void SetNormalPriceActive(bool active);
    virtual void SetOldPriceActive(bool active);
    virtual void SetSalePriceActive(bool active);
    virtual void SetOldAdsPriceActive(bool active);
    virtual void SetAdsPriceActive(bool active);
    virtual void SetTextNormalPrice(const std::string& text);
    virtual void SetTextOldPrice(const std::string& text);
    virtual void SetTextSalePrice(const std::string& text);
    virtual void SetTextAdsPrice(const std::string& text);
    virtual void SetTextOldAdsPrice(const std::string& text);
};

class ItemPack : public Component {
public:
    static constexpr int kOffers = 4;

    Ref<FormShop> formShop;
    std::array<Ref<Object>, kOffers> lstGifts;  // one gift picture per offer index
    Ref<Text> txtGift, txtCoin;
    int id = 0;
    int coinAdd = 0;
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();

    int Id() const { return id; }
    virtual void Close();
    virtual void Open();
    void Init(int offer) { SetGift(offer); }
    // Shows offer's gift and writes its boosters and coins; an index outside 0 to 3 is clamped to 0.
    void SetGift(int offer);
    // Grants the row's coins and boosters, marks the offer bought and shows the reward popup of the scene.
    void BuySuccess();
};

}  // namespace gb
