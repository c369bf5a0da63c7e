/*
 * Sells the coin packs, the coin subscription and the two user packs, and pays out what the store
 * confirms. IapItems raises the waiting cover and hands the item id to the hub; goods are granted
 * only when PurchaseSuccess or PurchasePackUser is called with an id. Both empty the shared list
 * lstItemRewardResult first, then credit the goods and collect the lines for the reward popup.
 * Open picks the visible offer rows from stored flags, and Close goes back to the screen named in
 * the no-coin popup's tag.
 */
#include "shop/form_shop.h"

#include <string>

#include "boosters/boost_shop.h"
#include "data/init_script.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/pre_game_over.h"
#include "map/map_controller.h"
#include "net/analytics_server.h"
#include "net/log_manager.h"
#include "net/remote_config_manager.h"
#include "net/torvo.h"
#include "platform/base/log.h"
#include "platform/core/bus.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/system/device.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shop/form_popup_no_coin.h"
#include "shop/hx_ads.h"
#include "shop/hx_interface.h"
#include "shop/item_shop.h"
#include "shop/packs/pack_grant.h"
#include "shop/sub_iap_days.h"
#include "shop/ui_pack.h"
#include "shop/unlimited_minutes.h"
#include "ui/localization/units.h"
#include "ui/rewards/result_pop.h"

namespace gb {

namespace {
constexpr std::string_view kTotalIap = "Total_IAP";
constexpr std::string_view kBoughtPackFreeUser = "BoughtPackFreeUser";
constexpr std::string_view kShowedInDayFreePack = "ShowedInDayFreePack";
constexpr std::string_view kOpenPackSpendUser = "keyOpenPackSpendUser";
constexpr int kFreePackLevel = 23;
constexpr int kPayer = 2;
constexpr float kFailureDelay = 0.02f;
constexpr int kDragonItem = 7;
constexpr int kHourItem = 3;
constexpr int kAdsBonusItem = 2;

// The coin entry each display row shows: rows 0 to 6 their own, row 7 entry 2, rows 8 and 9 entry 3.
constexpr std::array<int, FormShop::kRows> kRowEntry = {0, 1, 2, 3, 4, 5, 6, 2, 3, 3};
// The two rows with an ad-free variant.
bool has_ads_variant(size_t row) {
    return row == 7 || row == 8;
}

// What a coin pack carries besides its coins: minutes of unlimited play, the analytics event and
// the tag for the pay history. PurchaseSuccess indexes kExtras by item id without reading `item`,
// so the entries must stay in id order. Zero minutes or an empty event skips that step.
struct ItemExtras {
    int item;
    int minutes;
    const char* event;
    const char* payTag;
};
constexpr std::array<ItemExtras, 10> kExtras = {{
    {0, 0, "IAP_1USD", "1$"},
    {1, 0, "IAP_3USD", "3$"},
    {2, 0, "IAP_5USD", "5$"},
    {3, 60, "IAP_10USD", "10$"},
    {4, 120, "IAP_20USD", "20$"},
    {5, 300, "IAP_50USD", "50$"},
    {6, 1440, "IAP_100USD", "100$"},
    {7, 0, "IAP_10USD", "10$"},
    {8, 0, "", ""},
    {9, 0, "", ""},
}};

bool active(const Ref<Object>& object) {
    return object && object->active_self();
}
// The cover and the reward popup serve every seller of the scene, also screens that the scene added after the shop
// and that would otherwise draw over them.
void to_front(Object& object) {
    object.set_as_last_sibling();
}
bool ad_free() {
    return VariableSystem::isRemoveAd() || VariableSystem::IsSubcriptionRemoveAds();
}
std::string device_id() {
    return Device::facts().unique_id;
}
void set_payer() {
    if (AnalyticsServer::instance) AnalyticsServer::instance->IsPayer(true);
}
// Every coin-shop purchase leaves its mark in the history, "-" and its tag; packs 8 and 9 have no tag.
void add_to_pay_history(std::string_view payTag) {
    if (!AnalyticsServer::instance) return;
    AnalyticsServer::instance->PaysIndex(AnalyticsServer::instance->PaysIndex() + "-" + std::string(payTag));
}
void reload_boosts() {
    VariableSystem::ReloadBoosts();
    if (GamePlay::Instance && InitScript::Instance) InitScript::Instance->ReloadBoosts();
}
}  // namespace

void FormShop::Configure(const CoinShopTable& table) {
    lstCoins = table.lstCoins;
    isSale = table.isSale;
    prosale = table.prosale;
}

// Decided by the missing map, not by GamePlay, so a true result does not promise that
// GamePlay::Instance is set; Close still tests it.
bool FormShop::InLevel() const {
    return !MapController::instance;
}

// Item 7 pays the coins of entry 3, so changing entry 3 changes both packs. An id outside lstCoins
// yields 0 instead of reading past the array.
int FormShop::CoinsOf(int id) const {
    const int entry = id == kDragonItem ? kHourItem : id;
    if (entry < 0 || entry >= static_cast<int>(lstCoins.size())) return 0;
    CoinShopTable sale;
    sale.isSale = isSale;
    sale.prosale = prosale;
    return sale.WithSale(lstCoins[static_cast<size_t>(entry)]);
}

void FormShop::update() {
    if (txtCoins && isOpened) txtCoins->set_text(std::to_string(VariableSystem::Coins()));
}

void FormShop::Open() {
    SelectTabs(0);
    LoadData();
    FormBase::Open();
    set_shown(objRestorePurchase, false);
    if (InLevel()) Notifications::post("stop_bottom_effect");
    set_shown(objBaseHide, true);
    const int level = VariableSystem::LevelMax();
    // The free-user row has two ways in: developer mode, or level 23 and up with the remote switch
    // on and user type 0; and, below, user type 1 at any level. If both hold, the rule just sets
    // the same state twice. CheckPackSpendUser must come after them, because it looks at whether
    // the free-user row is already up.
    FreeUserRule(VariableSystem::devMode || (level >= kFreePackLevel && RemoteConfigManager::Config().TurnOnFreePack &&
                                             HX_Interface::IsTypeUser() == 0));
    FreeUserRule(HX_Interface::IsTypeUser() == 1);
    CheckPackSpendUser();
    if (txtCoins) txtCoins->set_text(std::to_string(VariableSystem::Coins()));
}

// Offers the free-user pack while it is unbought and ShowedInDayFreePack is 1. Offers take the
// place of ordinary rows: one offer hides objItem2Less, and with the spend pack showing as well
// objItem3Less goes too.
void FormShop::FreeUserRule(bool condition) {
    if (!condition || Prefs::get_int(kBoughtPackFreeUser) != 0 || Prefs::get_int(kShowedInDayFreePack) != 1) return;
    set_shown(objItemPackFreeUser, true);
    set_shown(objItem3Less, !(itemPack && itemPack->object().active_self()));
    set_shown(objItem2Less, false);
}

// The stored number counts from one: 1 stands for gift 0 and the keys ending in _0, 2 for gift 1
// and the keys ending in _1. Zero, or a number above kOffers, leaves the rows alone.
void FormShop::CheckPackSpendUser() {
    const int n = Prefs::get_int(kOpenPackSpendUser);
    if (n <= 0 || n > ItemPack::kOffers || !itemPack) return;
    const std::string index = std::to_string(n - 1);
    if (Prefs::get_int("keyBoughtPackSpend_" + index) != 0 || Prefs::get_int("ShowedInDaySpendPack_" + index) != 1)
        return;
    itemPack->SetGift(n - 1);
    itemPack->Open();
    set_shown(objItem3Less, !active(objItemPackFreeUser));
    set_shown(objItem2Less, false);
}

void FormShop::Close() {
    if (formNoCoin) {
        // In each branch the tag is reset before the target opens, so one trip to the shop leads
        // back once and a later plain close reopens nothing. A tag that does not belong to the
        // current scene is left as it was.
        std::string& tag = formNoCoin->strPopupOpen;
        if (InLevel()) {
            GamePlay* play = GamePlay::Instance.get();
            if (tag.find("boostershop") != std::string::npos) {
                tag = "default";
                if (play && play->formBoosterShop) play->formBoosterShop->Open();
            } else if (tag.find("pregameover") != std::string::npos) {
                tag = "default";
                if (play && play->formPreGameOver) play->formPreGameOver->Open();
            }
        } else if (tag.find("luckywheel") != std::string::npos) {
            tag = "default";
            OpenNormalWheel();
        }
    }
    if (InLevel()) Notifications::post("play_bottom_effect");
    set_shown(objBaseHide, false);
    FormBase::Close();
}

void FormShop::SetItem2Less(bool on) {
    set_shown(objItem2Less, on);
}
void FormShop::SetItem3Less(bool on) {
    set_shown(objItem3Less, on);
}
void FormShop::SetLoading(bool on) {
    if (on && loading) to_front(*loading);
    set_shown(loading, on);
}

void FormShop::IapItems(int itemId) {
    PlaySound(clipBtnClick);
    SetLoading(true);
    if (HX_Interface::Current) HX_Interface::Current->PurchaseItem(itemId);
}

void FormShop::_OnClickRestore() {
    if (HX_Interface::Current) HX_Interface::Current->RestorePurchase();
}

void FormShop::SelectTabs(int) {
    set_shown(objCoinAll, true);
    set_shown(objCoinLess, true);
    set_shown(objCoinMore, false);
    if (scrollrectMore) scrollrectMore->set_normalized_position({0, 1});
}

void FormShop::ShowMore() {
    PlaySound(clipBtnClick);
    set_shown(objCoinLess, false);
    set_shown(objCoinMore, true);
    if (scrollrectMore) scrollrectMore->set_normalized_position({0, 1});
}

void FormShop::LoadData() {
    const bool free = ad_free();
    log::debug("REMOVE ADS==========================>{}", free ? "True" : "False");
    for (size_t r = 0; r < lstItemShop.size() && r < kRowEntry.size(); ++r) {
        ItemShop* row = lstItemShop[r].get();
        if (!row) continue;
        const int coins = lstCoins[static_cast<size_t>(kRowEntry[r])];
        const std::string amount = std::to_string(coins);
        if (!isSale) {
            row->SetNormalPriceActive(true);
            row->SetObjectSale(false);
            row->SetOldPriceActive(false);
            row->SetSalePriceActive(false);
            row->SetOldAdsPriceActive(false);
            row->SetTextNormalPrice(amount);
            // These rows have two price labels and show one: the normal label once adverts are
            // removed, the advert label before that. This must follow the general settings above,
            // which switch the normal label on for every row.
            if (has_ads_variant(r)) {
                row->SetTextAdsPrice(amount);
                row->SetNormalPriceActive(free);
                row->SetAdsPriceActive(!free);
            }
        } else {
            CoinShopTable sale;
            sale.isSale = true;
            sale.prosale = prosale;
            row->SetNormalPriceActive(false);
            row->SetAdsPriceActive(false);
            row->SetObjectSale(true);
            row->SetOldPriceActive(true);
            row->SetSalePriceActive(true);
            row->SetTextOldPrice(amount);
            row->SetTextSalePrice(std::to_string(sale.WithSale(coins)));
            if (has_ads_variant(r)) {
                row->SetTextOldAdsPrice(amount);
                row->SetOldPriceActive(free);
                row->SetOldAdsPriceActive(!free);
            }
        }
    }
    TurnOffIconAds(free);
}

// Badges 0 and 2 stay hidden whatever the settings; the others need the remote switch on and
// adverts not yet removed.
void FormShop::TurnOffIconAds(bool isRemoveAds) {
    const bool badges = RemoteConfigManager::Config().ShowIconRemoveAds;
    for (size_t i = 0; i < lstObjAdsInShop.size(); ++i)
        set_shown(lstObjAdsInShop[i], badges && i != 0 && i != 2 && !isRemoveAds);
}

void FormShop::AddMinutes(int minutes, const std::string& line) {
    lstItemRewardResult->push_back({BoostType::UnLimitTimePlay, line});
    GrantUnlimitedMinutes(minutes);
}

// Does nothing for a player who is already ad-free, so no BONUS line appears. Otherwise LoadData
// runs again at the end, because the price labels and badges depend on the flag just set.
void FormShop::RemoveAdsBonus() {
    if (ad_free()) return;
    VariableSystem::isRemoveAd(true);
    if (HX_Ads::Current) HX_Ads::Current->HideBanner();
    lstItemRewardResult->push_back({BoostType::RemoveAds, "BONUS"});
    LoadData();
}

void FormShop::PurchaseSuccess(int id) {
    // Unknown ids are refused before any state changes, which also keeps the kExtras lookup below
    // within its bounds.
    const bool known = (id >= 0 && id < CoinShopTable::kPacks) || id == kSubscriptionItem;
    if (!known) {
        log::error("the coin shop sells no item {}", id);
        return;
    }
    PlaySound(clipAudioBuyDone);
    set_payer();
    lstItemRewardResult->clear();
    Prefs::set_int(kTotalIap, Prefs::get_int(kTotalIap) + 1);
    SetLoading(false);
    std::string payTag;
    if (id == kSubscriptionItem) {
        PuchaseSuccessRewardPack();
        if (HX_Interface::Current) HX_Interface::Current->LogEvtString("IAP_10USD");
        payTag = "10$";
    } else {
        const int coins = CoinsOf(id);
        lstItemRewardResult->push_back({BoostType::Gold, std::to_string(coins)});
        VariableSystem::AddCoin(coins);
        LogManager::LogResource("source", "iapshop", "", "gold", coins, VariableSystem::LevelMax());
        const ItemExtras& extras = kExtras[static_cast<size_t>(id)];
        // The hour of item 3 comes only with the seven-pack face, where its row says so.
        const bool hour = id != kHourItem || !(objCoinLess && objCoinLess->active_in_hierarchy());
        if (extras.minutes > 0 && hour) AddMinutes(extras.minutes, duration_text(extras.minutes));
        if (id == kAdsBonusItem || id == kHourItem) RemoveAdsBonus();
        if (id == kDragonItem) {
            VariableSystem::AddBoost(BoostType::Dragon, 1);
            lstItemRewardResult->push_back({BoostType::Dragon, "1"});
            reload_boosts();
        }
        if (*extras.event && HX_Interface::Current) HX_Interface::Current->LogEvtString(extras.event);
        payTag = extras.payTag;
    }
    // A payer no longer matches user type 0 or 1 in Open, so outside developer mode the free-user
    // pack stops being offered.
    HX_Interface::IsTypeUser(kPayer);
    pack_grant::StartReport(Torvo::IESendTypeUser(device_id(), kPayer), "user type report");
    LogIap(id);
    add_to_pay_history(payTag);
    // The subscription has already shown its rewards in PuchaseSuccessRewardPack.
    if (id != kSubscriptionItem) ShowRewards();
}

// Expects an emptied reward list, which PurchaseSuccess provides; called alone it would append to
// older lines. Coins and minutes are paid at once, and the purchase day is saved with the number
// of days.
void FormShop::PuchaseSuccessRewardPack() {
    const CoinShopTable& table = CoinShop();
    PlaySound(clipAudioBuyDone);
    lstItemRewardResult->push_back({BoostType::Gold, std::to_string(table.subscriptionCoins)});
    VariableSystem::AddCoin(table.subscriptionCoins);
    LogManager::LogResource("source", "iapshop", "", "gold", table.subscriptionCoins, VariableSystem::LevelMax());
    AddMinutes(table.subscriptionMinutes, duration_text(table.subscriptionMinutes));
    sub_iap::SavePurchase(sub_iap::Today(), table.subscriptionDays);
    ShowRewards();
}

// The spend pack is paid out by itemPack->BuySuccess, so the list is emptied and the cover lifted
// before that call; the free-user pack is granted here. The boosts are reloaded last, after either
// pack has been handled.
void FormShop::PurchasePackUser(int id) {
    PlaySound(clipAudioBuyDone);
    set_payer();
    HX_Interface::IsTypeUser(kPayer);
    pack_grant::StartReport(Torvo::IESendTypeUser(device_id(), kPayer), "user type report");
    lstItemRewardResult->clear();
    Prefs::set_int(kTotalIap, Prefs::get_int(kTotalIap) + 1);
    SetLoading(false);
    if (id == kSpendPackItem && itemPack) itemPack->BuySuccess();
    if (id == kFreeUserItem) {
        const CoinShopTable& table = CoinShop();
        // The offer gives way to the two ordinary rows, and the stored flag keeps FreeUserRule
        // from showing it again.
        set_shown(objItemPackFreeUser, false);
        set_shown(objItem2Less, true);
        set_shown(objItem3Less, true);
        Prefs::set_int(kBoughtPackFreeUser, 1);
        lstItemRewardResult->push_back({BoostType::Gold, std::to_string(table.freeUserCoins)});
        VariableSystem::AddCoin(table.freeUserCoins);
        LogManager::LogResource("source", "iapshop", "", "gold", table.freeUserCoins, VariableSystem::LevelMax());
        AddMinutes(table.freeUserMinutes, duration_text(table.freeUserMinutes));
        const std::string count = std::to_string(table.freeUserBoosters);
        for (BoostType type :
             {BoostType::Dragon, BoostType::ShowMoreWay, BoostType::RainBow, BoostType::ThreeBallShow}) {
            VariableSystem::AddBoost(type, table.freeUserBoosters);
            lstItemRewardResult->push_back({type, count});
        }
        if (MapController* map = MapController::instance.get()) {
            // The map's reward popup lies under the shop, whose row sold the pack.
            if (!(isOpened && ShowRewardsInFront(&object(), lstItemRewardResult)) && map->resultPopup)
                map->resultPopup->Init(&object(), true, lstItemRewardResult, false);
            if (map->formpackSpecial && map->formpackSpecial->isOpened) map->formpackSpecial->Close();
        } else if (GamePlay* play = GamePlay::Instance.get()) {
            if (play->formPackSpecial && play->formPackSpecial->isOpened) play->formPackSpecial->Close();
        }
    }
    LogIap(id);
    reload_boosts();
}

// Builds text such as "iap_id7_at_lv23InGame,": the level is levelCurrent and the trailing comma
// belongs to the text.
void FormShop::LogIap(int id) {
    const std::string text = "iap_id" + std::to_string(id) + "_at_lv" + std::to_string(VariableSystem::levelCurrent) +
                             (InLevel() ? "InGame," : "InMap,");
    pack_grant::LogIap(text);
}

void FormShop::ShowRewards() {
    ShowRewardsInFront(&object(), lstItemRewardResult);
}

bool FormShop::ShowRewardsInFront(const Object* owner, RewardLines lines) {
    if (!resultPopup) return false;
    to_front(resultPopup->object());
    resultPopup->Init(owner, true, std::move(lines), false);
    return true;
}

void FormShop::PurchaseFailed() {
    after(kFailureDelay, &FormShop::DisableLoading);
}

void FormShop::DisableLoading() {
    SetLoading(false);
    if (!resultPopup) return;
    to_front(resultPopup->object());
    // The failure popup gets a new empty list, leaving lstItemRewardResult as it was.
    resultPopup->Init(&object(), false, std::make_shared<std::vector<ItemRewardResult>>(), false);
}

// The coin argument is not used: whatever lines the list holds are shown.
void FormShop::ShowEffCoin(int) {
    ShowRewards();
}

void FormShop::ShowEffBooster() {
    // This line is for display; no balance changes here.
    lstItemRewardResult->push_back({BoostType::Gold, "0"});
    ShowRewards();
}

}  // namespace gb
