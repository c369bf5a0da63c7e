/*
 * Runs a timed pack's popup from offer to grant. Init records the pack, loads its contents and
 * price keys, then opens the popup with the one matching face. A buy click passes an item number
 * to the store adapter; BuySuccessful later pays out from the fields SetPack filled, marks the
 * pack bought and closes. Closing has two steps: the form closes at once, and OffThis follows
 * after a delay to store the day and switch the object off.
 */
#include "shop/ui_pack.h"

#include <cmath>

#include "data/variable_system.h"
#include "island/ui_your_island.h"
#include "level/game_play.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "shop/hx_interface.h"
#include "shop/packs/pack_grant.h"
#include "shop/price_labels.h"
#include "shop/ui_left_map.h"
#include "shop/ui_pack_face.h"
#include "ui/audio/sound_base.h"
#include "ui/timers/count_down_times.h"

namespace gb {

namespace {
bool island_tutorial_open() {
    const MapController* map = MapController::instance.get();
    if (!map || !map->uiYourIsland) return false;
    const auto& tutorial = map->uiYourIsland->uiTutorialYourIsland;
    return tutorial && tutorial->isOpened;
}

std::string_view pack_name(PACK type) {
    switch (type) {
        case PACK::Island: return "Island";
        case PACK::Sea: return "Sea";
        case PACK::Ocean: return "Ocean";
        case PACK::Super: return "Super";
        case PACK::RainbowSpecial: return "RainbowSpecial";
        case PACK::DragonSpecial: return "DragonSpecial";
        case PACK::ShowMoreWaySpecial: return "ShowMoreWaySpecial";
        case PACK::ThreeBallShowSpecial: return "ThreeBallShowSpecial";
        default: return "None";
    }
}

// Relies on the special kinds standing next to each other in the enum, from RainbowSpecial to
// ThreeBallShowSpecial.
bool special(PACK type) {
    return type >= PACK::RainbowSpecial && type <= PACK::ThreeBallShowSpecial;
}
}  // namespace

// The special kinds share item 14, so the item alone does not tell which of them was bought; the
// popup's type does.
int UIPack::ItemOf(PACK type) {
    switch (type) {
        case PACK::Island: return 10;
        case PACK::Sea: return 11;
        case PACK::Ocean: return 12;
        default: return special(type) ? 14 : -1;
    }
}

void UIPack::Init(PACK packType, float timeInit) {
    type = packType;
    timeInitPack = timeInit;
    // Saved before the tutorial check, so the pack becomes the current one even when the popup
    // stays shut.
    VariableSystem::PackCurrent(type);
    SetPack();
    SetKeyPrice();
    if (island_tutorial_open()) return;
    Open();
    ActivePack();
}

// Copies the first table entry of the type. With no such entry the fields keep their values, so
// the table has to cover each pack that is offered.
void UIPack::SetPack() {
    for (const GiftPack& pack : GiftPacks) {
        if (pack.Type != type) continue;
        coinAdd = pack.Coin;
        heartTime = pack.HeartTime;
        gifts = pack.Gifts;
        return;
    }
}

void UIPack::SetKeyPrice() {
    if (!localizePrice || !localizeOldPrice || keyPackPrices.empty() || keyPackOldPrices.empty()) return;
    const int kind = static_cast<int>(type);
    // Kinds 1 to 8 read entries 0 to 7, so kind 3 takes entry 2; a kind outside that range takes
    // entry 0. An entry past the end of a list leaves that label's product as it was.
    const size_t i = kind >= 1 && kind <= 8 ? static_cast<size_t>(kind - 1) : 0;
    if (i < keyPackPrices.size()) localizePrice->idProduct = keyPackPrices[i];
    if (i < keyPackOldPrices.size()) localizeOldPrice->idProduct = keyPackOldPrices[i];
    localizePrice->Retrieve();
    localizeOldPrice->Retrieve();
}

void UIPack::ActivePack() {
    // The popup is reused for different packs, so the faces are closed first; otherwise the
    // previous pack's face would stay beside the new one.
    for (const Ref<UIPackFace>& face : {UIIslandPack, UISeaPack, UIOceanPack, UISuperPack})
        if (face) face->Close();
    if (UISpecialPack) UISpecialPack->Close();
    Ref<UIPackFace> face;
    switch (type) {
        case PACK::Island: face = UIIslandPack; break;
        case PACK::Sea: face = UISeaPack; break;
        case PACK::Ocean: face = UIOceanPack; break;
        case PACK::Super: face = UISuperPack; break;
        default:
            if (special(type) && UISpecialPack) UISpecialPack->Init(type, timeInitPack);
            return;
    }
    if (face) face->Init(timeInitPack);
}

void UIPack::Open() {
    // Reopening within the 0.7 seconds after a close must drop the waiting OffThis, or it would
    // switch off the popup that has just opened.
    cancel(&UIPack::OffThis);
    object().set_active(true);
    FormBase::Open();
}

void UIPack::Close() {
    pack_grant::OpenLevelWin();
    FormBase::Close();
    after(kOffSeconds, &UIPack::OffThis);
}

void UIPack::OffThis() {
    // The day is stored here and not in Close, so a popup reopened in time does not record it.
    VariableSystem::DayOfYearPack(VariableSystem::DayOfYear());
    isOpened = false;
    object().set_active(false);
}

void UIPack::ResetCountDownTimePack() {
    if (countDown) countDown->ResetAllTime(0);
}

void UIPack::_BuyClick() {
    PlaySound(clipBtnClick);
    if (SoundBase::Instance) SoundBase::Instance->PlaySoundClick();
    const int item = ItemOf(type);
    if (item < 0 || !HX_Interface::Current) return;
    // The loading state is set after both checks, so a click that cannot reach the store does not
    // leave it on. BuySuccessful clears it.
    pack_grant::SetShopLoading(true);
    HX_Interface::Current->PurchaseItem(item);
}

void UIPack::_CloseClick() {
    PlaySound(clipBtnClick);
    Close();
}

void UIPack::_DoneCountDownTime() {
    // A popup that is already off ignores the end of the countdown; closing it again would run
    // OffThis once more.
    if (object().active_self()) Close();
}

void UIPack::BuySuccessful() {
    pack_grant::SetShopLoading(false);
    pack_grant::MarkPayer();
    lstItemRewardResult = pack_grant::NewLines();
    pack_grant::AddCoins(lstItemRewardResult, coinAdd, "pack");
    // Single precision, halves to the even whole number, as the minutes always were.
    const int minutes = static_cast<int>(std::nearbyint(heartTime * 60.0f));
    pack_grant::AddMinutes(lstItemRewardResult, minutes, heartTime > 0 ? pack_grant::HoursText(heartTime) : "");
    if (type == PACK::Island) lstItemRewardResult->emplace_back(BoostType::RemoveAds, "BONUS");
    for (const GiftBooster& gift : gifts) pack_grant::AddBoosters(lstItemRewardResult, gift.Type, gift.NumberBooster);
    pack_grant::ReloadBoosts();
    pack_grant::ShowRewards(&object(), lstItemRewardResult);
    // Without a map controller, as in a level, there is no button to close.
    if (MapController* map = MapController::instance.get(); map && map->UILeft) map->UILeft->CloseUIPackOnMap();
    pack_grant::LogIap("iap_" + std::string(pack_name(type)) + "_at_lv" + std::to_string(VariableSystem::levelCurrent) +
                       std::string(pack_grant::Place()));
    ResetKeyPackBought();
    Close();
}

// Despite its name this sets the bought mark to 1. Super keeps its mark in the y of a pair, so the
// pair is read first and x is written back unchanged.
void UIPack::ResetKeyPackBought() {
    switch (type) {
        case PACK::Island: VariableSystem::IslandPack(1); break;
        case PACK::Sea: VariableSystem::SeaPack(1); break;
        case PACK::Ocean: VariableSystem::OceanPack(1); break;
        case PACK::Super: {
            glm::vec2 pair = VariableSystem::SuperPack();
            pair.y = 1;
            VariableSystem::SuperPack(pair);
            break;
        }
        default:
            if (special(type)) VariableSystem::SpecialPack(1);
    }
}

}  // namespace gb
