/*
 * Sells one start booster for coins. Init stores the booster and its price, and the buy click
 * reads both back, so Init has to run before a sale. With too few coins the click opens the
 * no-coin popup; otherwise BuySuccessful takes the coins, adds the booster, logs the sale and
 * shows the success popup. Both paths end by closing the panel. The popups come from the map
 * controller when there is one, else from the level.
 */
#include "shop/ui_booster_shop.h"

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "map/level_screens/form_popup_play.h"
#include "map/map_controller.h"
#include "net/log_manager.h"
#include "net/torvo.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/system/device.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/form_popup_no_coin.h"
#include "shop/hx_ads.h"
#include "shop/popup_buy_booster_successful.h"

namespace gb {

namespace {
MapController* map() {
    return MapController::instance.get();
}
GamePlay* level() {
    return GamePlay::Instance.get();
}
}  // namespace

void UIBoosterShop::Init(BoostType boosterType, int price) {
    type = boosterType;
    coinBuy = price;
    const auto managers = GameManagers::Instance();
    if (iconBooster && managers) {
        iconBooster->sprite = managers->GetBoosterIcon(type);
        iconBooster->set_native_size();
    }
    if (txtDescription && managers) {
        const std::string description = managers->GetBoosterDescription(type);
        // An empty description leaves the label's present text in place.
        if (!description.empty()) txtDescription->set_text(description);
    }
    if (txtCoinCurrent) txtCoinCurrent->set_text(std::to_string(VariableSystem::Coins()));
    if (txtCoinBuy) txtCoinBuy->set_text(std::to_string(coinBuy));
    if (HX_Ads::Current) HX_Ads::Current->ShowMRec(kAdvertDelay);
}

void UIBoosterShop::_BuyClick() {
    PlaySound(clipBtnClick);
    // The exact price is enough: at a price of 100, 100 coins buy and 99 lead to the no-coin
    // popup.
    if (VariableSystem::Coins() < coinBuy) {
        FormPopupNoCoin* noCoin = map() ? map()->formNocoin.get() : level() ? level()->formNoCoin.get() : nullptr;
        if (noCoin) noCoin->Open();
    } else {
        BuySuccessful();
    }
    Close();
}

void UIBoosterShop::BuySuccessful() {
    // Coins and booster are settled first, so an absent popup or a failed report cannot undo the
    // purchase.
    VariableSystem::SpendCoins(coinBuy);
    VariableSystem::AddBoost(type, 1);
    FormPopupPlay* popupPlay = map() ? map()->formPopupPlay.get() : level() ? level()->formPopupPlay.get() : nullptr;
    if (popupPlay) popupPlay->Close();
    // The comma is part of the reported text, which on the map at level 12 ends in
    // "_at_lv12_inMap,".
    const std::string suffix = map() ? "_inMap," : "_inGame,";
    const std::string name(BoostTypeName(type));
    LogManager::LogResource(FlowTypeName(FlowType::sink), "buybooster", name, "gold", coinBuy,
                            VariableSystem::LevelMax());
    // The catch keeps a report that throws a standard exception on starting from stopping the
    // success popup below.
    try {
        start_routine(Torvo::IEUpdateBuyBooster(
            Device::facts().unique_id,
            "buy_" + name + "_at_lv" + std::to_string(VariableSystem::levelCurrent) + suffix));
    } catch (const std::exception& error) {
        log::warn("The booster purchase report did not start: {}", error.what());
    }
    if (popupBuyBoosterSuccessful) {
        popupBuyBoosterSuccessful->object().set_active(true);
        const auto managers = GameManagers::Instance();
        popupBuyBoosterSuccessful->Init(managers ? managers->GetBoosterIcon(type) : nullptr);
    }
}

void UIBoosterShop::_CloseClick() {
    PlaySound(clipBtnClick);
    if (HX_Ads::Current) HX_Ads::Current->HideMRECs(kAdvertDelay);
    Close();
}

void UIBoosterShop::_OffPopup() {
    object().set_active(false);
}

// The slots are written out, so they do not depend on the enum's numeric order.
int UIBoosterShop::GetIndexWithBoostType() const {
    switch (type) {
        case BoostType::ThreeBallShow: return 0;
        case BoostType::ShowMoreWay: return 1;
        case BoostType::ThreeBallsBoost: return 2;
        case BoostType::LockDevil: return 3;
        case BoostType::LockDead: return 4;
        case BoostType::LocksubHolo: return 5;
        default: return -1;
    }
}

}  // namespace gb
