// The level scene's booster panels, opened by the pre-level popup shown over a level.

#include "level/game_play.h"
#include "shop/hx_ads.h"
#include "shop/ui_booster_shop.h"

namespace gb {

void GamePlay::ActiveUIBoosterShop(bool state, BoostType type, int coinBuy) {
    if (!formUIBoosterShop) return;
    if (!state) {
        formUIBoosterShop->Close();
        formUIBoosterShop->Init(type, coinBuy);
        // Init asks for the panel's advert; with the panel hidden it must not stay up alone.
        if (HX_Ads::Current) HX_Ads::Current->HideMRECs(UIBoosterShop::kAdvertDelay);
        return;
    }
    formUIBoosterShop->Open();
    formUIBoosterShop->Init(type, coinBuy);
}

void GamePlay::ActiveUIBoosterInformation(bool state, const OrderedMap<BoostType, bool>& boosters) {
    if (!formUIBoosterInformation) return;
    if (!state) {
        formUIBoosterInformation->Close();
        return;
    }
    formUIBoosterInformation->Open();
    formUIBoosterInformation->Init(boosters);
}

}  // namespace gb
