/*
 * Fills the coin shop's rows and pays out the spend pack. The coin row's setters only show, hide
 * or write labels, so the price logic lies with their caller. The spend pack works in two steps:
 * SetGift fixes the offer index and its coins, and BuySuccess later pays from those two fields.
 * The same index selects the gift picture, the table entry, the booster and the saved key.
 */
#include "shop/item_shop.h"

#include "data/data_cache.h"
#include "data/init_script.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "map/map_controller.h"
#include "net/log_manager.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "shop/coin_shop_table.h"
#include "shop/form_shop.h"
#include "shop/ui_pack.h"
#include "ui/rewards/result_pop.h"

namespace gb {

namespace {
// Lets a row leave out labels it does not have: a null label is skipped.
void write(const Ref<Text>& label, const std::string& text) {
    if (label) label->set_text(text);
}

// By offer index: the booster and the use counter that the offer resets.
struct Offer {
    BoostType booster;
    int UsingItemCache::*counter;
};
// Ordered by offer index, in step with lstGifts and the table's spendPacks. Offer 3, for example,
// gives Dragon and resets timesUsingGodSea.
constexpr std::array<Offer, ItemPack::kOffers> kOfferGoods = {{
    {BoostType::RainBow, &UsingItemCache::timesUsingRainbow},
    {BoostType::ShowMoreWay, &UsingItemCache::timesUsingShowMoreWay},
    {BoostType::ThreeBallShow, &UsingItemCache::timesUsingThreeBall},
    {BoostType::Dragon, &UsingItemCache::timesUsingGodSea},
}};
}  // namespace

void ItemShop::SetObjectSale(bool active) {
    set_shown(objSale, active);
}
void ItemShop::SetNormalPriceActive(bool active) {
    set_shown(txtPriceNormal, active);
}
void ItemShop::SetOldPriceActive(bool active) {
    set_shown(txtOldPrice, active);
}
void ItemShop::SetSalePriceActive(bool active) {
    set_shown(txtPriceSale, active);
}
void ItemShop::SetOldAdsPriceActive(bool active) {
    set_shown(txtOldPriceAds, active);
}
void ItemShop::SetAdsPriceActive(bool active) {
    set_shown(txtPriceAds, active);
}
void ItemShop::SetTextNormalPrice(const std::string& text) {
    write(txtPriceNormal, text);
}
void ItemShop::SetTextOldPrice(const std::string& text) {
    write(txtOldPrice, text);
}
void ItemShop::SetTextSalePrice(const std::string& text) {
    write(txtPriceSale, text);
}
void ItemShop::SetTextAdsPrice(const std::string& text) {
    write(txtPriceAds, text);
}
void ItemShop::SetTextOldAdsPrice(const std::string& text) {
    write(txtOldPriceAds, text);
}

void ItemPack::Close() {
    object().set_active(false);
}

void ItemPack::Open() {
    object().set_active(true);
}

void ItemPack::SetGift(int offer) {
    // The kept index is used unchecked on three arrays of goods here and in BuySuccess, so it must
    // stay within 0 to 3.
    id = offer >= 0 && offer < kOffers ? offer : 0;
    for (int i = 0; i < kOffers; ++i) set_shown(lstGifts[static_cast<size_t>(i)], i == id);
    const CoinShopTable::Gift& gift = CoinShop().spendPacks[static_cast<size_t>(id)];
    write(txtGift, "+" + std::to_string(gift.boosters));
    // Kept for BuySuccess, so the coins paid are the ones shown on the label.
    coinAdd = gift.coins;
    write(txtCoin, std::to_string(coinAdd));
}

// SetGift must have run first: until then coinAdd is 0 and id points at offer 0. Coins and
// boosters are added and saved before any popup is tried, so a missing popup does not affect the
// goods.
void ItemPack::BuySuccess() {
    // The list is emptied in place, so it holds just this purchase: one line for the coins and one
    // for the boosters.
    lstItemRewardResult->clear();
    VariableSystem::AddCoin(coinAdd);
    LogManager::LogResource("source", "itempack", "", "gold", coinAdd, VariableSystem::LevelMax());
    lstItemRewardResult->push_back({BoostType::Gold, std::to_string(coinAdd)});
    const Offer& offer = kOfferGoods[static_cast<size_t>(id)];
    const int count = CoinShop().spendPacks[static_cast<size_t>(id)].boosters;
    VariableSystem::AddBoost(offer.booster, count);
    lstItemRewardResult->push_back({offer.booster, std::to_string(count)});
    // The member pointer picks the counter of this offer's booster; offer.counter is read first,
    // then applied to the cache. The reset must come before SaveDataUsingItem below for the save
    // to include it.
    DataCache::dataUsingItemCache.*offer.counter = 0;
    Prefs::set_int("keyBoughtPackSpend_" + std::to_string(id), 1);
    Prefs::set_int("keyOpenPackSpendUser", 0);
    DataCache::SaveDataUsingItem(false);
    VariableSystem::ReloadBoosts();
    // The scene's reward popup lies under the open shop that holds this row: the shop's own shows over it.
    const bool inFront = formShop && formShop->isOpened && formShop->ShowRewardsInFront(&object(), lstItemRewardResult);
    if (MapController* map = MapController::instance.get()) {
        // Skipped when the shop has already shown the rewards in front, so they do not appear
        // twice.
        if (!inFront && map->resultPopup) map->resultPopup->Init(&object(), true, lstItemRewardResult, false);
        if (map->formpackSpecial && map->formpackSpecial->isOpened) map->formpackSpecial->Close();
    } else if (GamePlay* play = GamePlay::Instance.get()) {
        // The level branch runs only without a map controller, and refreshes the level's boosters
        // through InitScript too.
        if (InitScript::Instance) InitScript::Instance->ReloadBoosts();
        if (!inFront && play->popupResultPop) play->popupResultPop->Init(&object(), true, lstItemRewardResult, false);
    }
    if (formShop) formShop->SetItem2Less(true);
    Close();
}

}  // namespace gb
