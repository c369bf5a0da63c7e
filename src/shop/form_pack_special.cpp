/*
 * Offers a spend pack and grants it, or the free-user pack, once bought. The pref kKeyOpen steers
 * the spend pack: it holds the offer's number from 1 to 4, and 0 means none. Init reads it to
 * choose what to show, IapItems starts the purchase, and PurchaseSuccessful leads to a second read
 * that decides the contents, after which it goes back to 0. The bought and shown marks use the
 * offer's index, which is one less than that number.
 */
#include "shop/form_pack_special.h"

#include <array>

#include "data/data_cache.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "shop/form_shop.h"
#include "shop/hx_interface.h"
#include "shop/item_shop.h"
#include "shop/packs/pack_grant.h"
#include "ui/localization/units.h"

namespace gb {

namespace {
struct SpendOffer {
    BoostType booster;
    int count;
    // The use counter that goes back to 0 when this offer is bought.
    int UsingItemCache::*uses;
};
// By offer index: the booster the player kept using and the stock the pack gives.
constexpr std::array<SpendOffer, FormPackSpecial::kOffers> kSpendOffers{{
    {BoostType::RainBow, 10, &UsingItemCache::timesUsingRainbow},
    {BoostType::ShowMoreWay, 15, &UsingItemCache::timesUsingShowMoreWay},
    {BoostType::ThreeBallShow, 15, &UsingItemCache::timesUsingThreeBall},
    {BoostType::Dragon, 5, &UsingItemCache::timesUsingGodSea},
}};
constexpr int kFreeUserCoins = 1500;
constexpr int kFreeUserMinutes = 60;
constexpr int kFreeUserBoosters = 2;

std::string key(std::string_view base, int index) {
    return std::string(base) + std::to_string(index);
}
}  // namespace

int FormPackSpecial::GetCoinAdd(int index) {
    // Indexes start at 0 here, while PurchaseItem14Successful compares the stored number, so its 1
    // and 4 are the 0 and 3 of this line. Change both together, or the popup's amount and the paid
    // amount differ.
    return index == 0 || index == 3 ? 3000 : 3500;
}

bool FormPackSpecial::Init() {
    if (VariableSystem::LevelMax() < kFirstLevel) return false;
    const int n = Prefs::get_int(kKeyOpen);
    if (n <= 0 || n > kOffers) return false;
    const int i = n - 1;
    if (Prefs::get_int(key(kKeyBought, i)) != 0 || Prefs::get_int(key(kKeyShowed, i)) != 0) return false;
    // From here on a further call returns false for as long as the mark stands, whether or not the
    // player buys.
    Prefs::set_int(key(kKeyShowed, i), 1);
    if (objPackSuper) objPackSuper->set_active(false);
    if (objPackSpeical) objPackSpeical->set_active(true);
    SetGift(i);
    Open();
    ID = kSpendPackItem;
    return true;
}

void FormPackSpecial::SetGift(int index) {
    for (size_t k = 0; k < lstImgGift.size(); ++k)
        if (lstImgGift[k]) lstImgGift[k]->set_active(static_cast<int>(k) == index);
    // A purchase answered after this popup has closed is granted by the map coin shop's row: it must sell this offer.
    if (MapController* map = MapController::instance.get())
        if (map->formShop && map->formShop->itemPack) map->formShop->itemPack->SetGift(index);
}

void FormPackSpecial::IapItems(int itemId) {
    PlaySound(clipBtnClick);
    pack_grant::SetShopLoading(true);
    if (HX_Interface::Current) HX_Interface::Current->PurchaseItem(itemId);
}

void FormPackSpecial::Close() {
    // Reached both when the offer is dismissed and as the last step of PurchaseSuccessful, so
    // OpenLevelWin is called either way.
    pack_grant::OpenLevelWin();
    FormBase::Close();
}

void FormPackSpecial::PurchaseSuccessful(int itemId) {
    PlaySound(clipAudioBuyDone);
    pack_grant::MarkPayer();
    lstItemRewardResult = pack_grant::NewLines();
    Prefs::set_int("Total_IAP", Prefs::get_int("Total_IAP") + 1);
    if (MapController::instance) MapController::instance->SetIAPLoadingActive(false);
    pack_grant::SetShopLoading(false);
    // Any id other than 13 is granted as the spend pack.
    if (itemId == kFreeUserItem)
        PurchaseItem13Successful();
    else
        PurchaseItem14Successful();
    pack_grant::LogIap("iap_id" + std::to_string(itemId) + "_at_lv" + std::to_string(VariableSystem::levelCurrent) +
                       std::string(pack_grant::Place()));
    pack_grant::ReloadBoosts();
    Close();
}

void FormPackSpecial::PurchaseItem14Successful() {
    // A stored 2 makes i 1: 3500 coins, 15 ShowMoreWay boosters, timesUsingShowMoreWay back to 0
    // and keyBoughtPackSpend_1 set. A number outside 1 to 4 still pays 3500 coins, but no
    // boosters, and sets no bought mark.
    const int n = Prefs::get_int(kKeyOpen);
    const int i = n - 1;
    pack_grant::AddCoins(lstItemRewardResult, n == 1 || n == 4 ? 3000 : 3500, "itempack");
    if (i >= 0 && i < kOffers) {
        const SpendOffer& offer = kSpendOffers[static_cast<size_t>(i)];
        pack_grant::AddBoosters(lstItemRewardResult, offer.booster, offer.count);
        DataCache::dataUsingItemCache.*offer.uses = 0;
        Prefs::set_int(key(kKeyBought, i), 1);
    }
    Prefs::set_int(kKeyOpen, 0);
    // Must follow the reset of the use counter above, so that the 0 is what gets saved.
    DataCache::SaveDataUsingItem(false);
    VariableSystem::ReloadBoosts();
    pack_grant::ShowRewards(&object(), lstItemRewardResult);
}

void FormPackSpecial::PurchaseItem13Successful() {
    Prefs::set_int("BoughtPackFreeUser", 1);
    pack_grant::AddCoins(lstItemRewardResult, kFreeUserCoins, "iapshop");
    pack_grant::AddMinutes(lstItemRewardResult, kFreeUserMinutes, duration_text(kFreeUserMinutes));
    for (BoostType type : {BoostType::Dragon, BoostType::ShowMoreWay, BoostType::RainBow, BoostType::ThreeBallShow})
        pack_grant::AddBoosters(lstItemRewardResult, type, kFreeUserBoosters);
    // In a level the goods are granted without this reward display, unlike those of the spend
    // pack.
    if (!pack_grant::InLevel()) pack_grant::ShowRewards(&object(), lstItemRewardResult);
}

}  // namespace gb
