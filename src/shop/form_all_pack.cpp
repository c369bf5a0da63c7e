/*
 * Starts pack purchases and grants their contents once paid for. _IapItems only asks HX_Interface
 * for the purchase; PurchaseSuccess does the granting, collecting reward lines through pack_grant,
 * then reloads the boosts and shows the lines. Items 10 to 12 take their contents from GiftPacks,
 * items 13 and 14 from the constants here.
 */
#include "shop/form_all_pack.h"

#include <cmath>

#include "data/variable_system.h"
#include "map/map_controller.h"
#include "platform/prefs/prefs.h"
#include "shop/hx_interface.h"
#include "shop/packs/pack_grant.h"
#include "ui/localization/units.h"

namespace gb {

namespace {
constexpr int kFreeUserCoins = 1500, kFreeUserMinutes = 60, kFreeUserBoosters = 2;
constexpr int kTelescopeCoins = 3500, kTelescopes = 15;
constexpr int kPayer = 2;

}  // namespace

void FormAllPack::_IapItems(int id) {
    PlaySound(clipBtnClick);
    if (HX_Interface::Current) HX_Interface::Current->PurchaseItem(id);
}

void FormAllPack::PurchaseSuccess(int id) {
    MapController* map = MapController::instance.get();
    if (map) map->SetIAPLoadingActive(false);
    Prefs::set_int("Total_IAP", Prefs::get_int("Total_IAP") + 1);
    // Set before the switch because each grant below is handed this list, which ShowRewards
    // displays at the end. An id outside 10 to 14 adds no line but has already raised Total_IAP.
    lstItemRewardResult = pack_grant::NewLines();
    switch (id) {
        case 10: GrantTimedPack(PACK::Island); break;
        case 11: GrantTimedPack(PACK::Sea); break;
        case 12: GrantTimedPack(PACK::Ocean); break;
        case 13:
            pack_grant::AddCoins(lstItemRewardResult, kFreeUserCoins, "pack");
            pack_grant::AddMinutes(lstItemRewardResult, kFreeUserMinutes, duration_text(kFreeUserMinutes));
            for (BoostType type :
                 {BoostType::Dragon, BoostType::ShowMoreWay, BoostType::RainBow, BoostType::ThreeBallShow})
                pack_grant::AddBoosters(lstItemRewardResult, type, kFreeUserBoosters);
            break;
        case 14:
            pack_grant::AddBoosters(lstItemRewardResult, BoostType::ShowMoreWay, kTelescopes);
            pack_grant::AddCoins(lstItemRewardResult, kTelescopeCoins, "pack");
            break;
        default: break;
    }
    pack_grant::ReloadBoosts();
    HX_Interface::IsTypeUser(kPayer);
    if (map) map->SetIAPLoadingActive(false);
    pack_grant::ShowRewards(&object(), lstItemRewardResult);
}

// Boosters first, then the coins and the hours, as the screen lists them.
void FormAllPack::GrantTimedPack(PACK type) {
    for (const GiftPack& pack : GiftPacks) {
        if (pack.Type != type) continue;
        for (const GiftBooster& gift : pack.Gifts)
            pack_grant::AddBoosters(lstItemRewardResult, gift.Type, gift.NumberBooster);
        pack_grant::AddCoins(lstItemRewardResult, pack.Coin, "pack");
        // HeartTime is in hours: 1.5 gives 90 minutes. Rounding keeps a product just under a whole
        // number from losing a minute in the cast, and a pack of 0 hours gets no minutes.
        const int minutes = static_cast<int>(std::nearbyint(pack.HeartTime * 60.0f));
        if (minutes > 0) pack_grant::AddMinutes(lstItemRewardResult, minutes, pack_grant::HoursText(pack.HeartTime));
        // Only the first pack of the type is granted, even if the list holds another.
        return;
    }
}

}  // namespace gb
