// Where a purchase result goes: the owning screen of the loaded scene, the map first.

#include "daily/daily_challenge_main.h"
#include "daily/ui_daily_challenge.h"
#include "island/your_island_manager.h"
#include "level/game_play.h"
#include "map/map_controller.h"
#include "shop/form_all_pack.h"
#include "shop/form_shop.h"
#include "shop/hx_interface.h"
#include "shop/purchase_items.h"
#include "shop/ui_pack.h"

namespace gb {

namespace {
// Gives null when no map controller is set. The functions below test this one before level(), so a
// level is looked at only when there is no map.
MapController* map() {
    return MapController::instance.get();
}
GamePlay* level() {
    return GamePlay::Instance.get();
}
// A missing form counts as closed, so callers need no null test of their own.
bool open(const Ref<FormAllPack>& form) {
    return form && form->isOpened;
}
// The coin shop of the loaded scene.
FormShop* shop() {
    // A map without a coin shop gives null here; the level's shop is not tried as a substitute.
    if (map()) return map()->formShop.get();
    if (level()) return level()->formShop.get();
    return nullptr;
}
// Whether the pack popup is showing the pack that this item buys.
bool selling(const Ref<UIPack>& popup, int itemId) {
    return popup && popup->isOpened && UIPack::ItemOf(popup->type) == itemId;
}
// The flag is an output: it stays as the caller set it when the map has the offer, and turns true
// otherwise, even if null is returned. Callers therefore start it at false.
UIDailyChallenge* challenge_offer(bool& isInGame) {
    if (map() && map()->uiDailyChallenge) return map()->uiDailyChallenge.get();
    isInGame = true;
    if (DailyChallengeMain::Instance) return DailyChallengeMain::Instance->uiDailyChallenge.get();
    return nullptr;
}
}  // namespace

// Tells whether DispatchSuccess would find a receiver for the item in the present scene, and
// changes nothing itself. The two switches must stay in step: an item accepted here without a
// matching branch there would count as granted while nobody receives it.
bool HX_Interface::CanGrant(int itemId) {
    if (itemId >= 27 && itemId <= 30) return true;  // nothing to give beyond the ad-free flag
    bool inGame = false;
    switch (itemId) {
        case 10:
        case 11:
        case 12:
            // On the map the all-packs form only has to exist, not to be open, because
            // DispatchSuccess falls back to it even while it is closed.
            if (map()) return map()->formAllPack || selling(map()->UIPack, itemId);
            return level() && level()->uiPack;
        case 13:
        case 14:
            if (map())
                return open(map()->formAllPack) || (map()->formpackSpecial && map()->formpackSpecial->isOpened) ||
                       map()->formShop;
            return level() && level()->formShop;
        case 31: return challenge_offer(inGame) != nullptr;
        case 32:
        case 33: return DailyChallengeMain::Instance && DailyChallengeMain::Instance->uiNotHaveBall;
        case purchase_items::kVip: return map() || YourIslandManager::Instance();
        default: return shop() != nullptr;
    }
}

// Hands the item to one screen and reports nothing back: with no receiver it silently does
// nothing. PurchaseSuccessCallback therefore asks CanGrant first.
void HX_Interface::DispatchSuccess(int itemId) {
    bool inGame = false;
    switch (itemId) {
        case 10:
        case 11:
        case 12:
            if (map()) {
                map()->SetIAPLoadingActive(false);
                // The pack popup grants its own pack alone; the all-packs screen grants any of them, by its id.
                if (!open(map()->formAllPack) && selling(map()->UIPack, itemId))
                    map()->UIPack->BuySuccessful();
                else if (map()->formAllPack)
                    map()->formAllPack->PurchaseSuccess(itemId);
            } else if (level() && level()->uiPack) {
                level()->uiPack->BuySuccessful();
            }
            return;
        case 13:
        case 14:
            if (map()) {
                map()->SetIAPLoadingActive(false);
                // The order decides who grants: an open all-packs form, then an open special pack,
                // then the coin shop. Just one of them may receive the item, or it would be given
                // twice.
                if (open(map()->formAllPack))
                    map()->formAllPack->PurchaseSuccess(itemId);
                else if (!map()->formpackSpecial || !map()->formpackSpecial->isOpened) {
                    if (map()->formShop) map()->formShop->PurchasePackUser(itemId);
                } else {
                    map()->formpackSpecial->PurchaseSuccessful(itemId);
                }
            } else if (level() && level()->formShop) {
                level()->formShop->PurchasePackUser(itemId);
            }
            return;
        case 27:
        case 28:
        case 29:
        case 30: return;
        case 31:
            // The offer is looked up in the condition, so inGame already has its final value when
            // it is passed on.
            if (UIDailyChallenge* offer = challenge_offer(inGame)) offer->PurchaseSuccessful(inGame);
            return;
        case 32:
        case 33:
            if (DailyChallengeMain::Instance && DailyChallengeMain::Instance->uiNotHaveBall)
                DailyChallengeMain::Instance->uiNotHaveBall->PurchaseSuccessful();
            return;
        case purchase_items::kVip:
            if (map())
                map()->SubPurchaseSuccessful();
            else if (YourIslandManager::Instance())
                YourIslandManager::Instance()->SubPurchaseSuccessful();
            return;
        default:
            if (FormShop* s = shop()) s->PurchaseSuccess(itemId);
    }
}

}  // namespace gb
