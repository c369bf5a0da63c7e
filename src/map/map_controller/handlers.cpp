// Button handlers of the map that open the screens of other parts of the game.

#include "map/map_controller.h"
#include "platform/core/object.h"
#include "shop/form_all_pack.h"
#include "shop/hx_interface.h"
#include "shop/ui_booster_shop.h"
#include "social/felbo.h"
#include "social/form_message.h"
#include "social/ui_share_link.h"
#include "social/util.h"

namespace gb {

// The booster map is read only when opening; on closing it is ignored, so its content does not
// matter then.
void MapController::ActiveUIBoosterInformation(bool active, const OrderedMap<BoostType, bool>& boosters) {
    if (!UIBoosterInformation) return;
    if (!active) {
        UIBoosterInformation->Close();
        return;
    }
    // Open comes before Init here and in the shop below, so Init fills a screen that is already
    // open. Keep that order when adding another screen of this kind.
    UIBoosterInformation->Open();
    UIBoosterInformation->Init(boosters);
}

// Type and price count only when `active` is true. An unset shop makes both opening and closing do
// nothing.
void MapController::ActiveUIBoosterShop(bool active, BoostType type, int price) {
    if (!UIBoostShop) return;
    if (!active) {
        UIBoostShop->Close();
        return;
    }
    UIBoostShop->Open();
    UIBoostShop->Init(type, price);
}

void MapController::_RecruitFriendClick() {
    // The click sounds even if the share screen is unset. OpenMessage and _OpenFormAllPack play no
    // sound themselves.
    PlaySoundClick();
    if (uiShareLink) uiShareLink->Open();
}

void MapController::OpenMessage() {
    if (formMessage) formMessage->Open();
}

void MapController::_OpenFormAllPack() {
    if (formAllPack) formAllPack->Open();
}

void MapController::_OnClickMoreGames() {
    // Current may be null, in which case the tap has no effect.
    if (HX_Interface::Current) HX_Interface::Current->clickMoreGame();
}

void MapController::LoginFb(Object* caller) {
    (void)caller;
    if (!Felbo::isInit) Felbo::FBInit();
}

SpriteRef MapController::GetSpriteAvtFriend(std::string_view fbId) {
    return Util::GetSpriteAvtFriend(fbId);
}

}  // namespace gb
