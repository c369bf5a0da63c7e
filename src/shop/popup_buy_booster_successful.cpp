/*
 * Shows the confirmation through Init(), and on OK refreshes the pre-level popup and hides the
 * advert before switching itself off.
 */
#include "shop/popup_buy_booster_successful.h"

#include "data/variable_system.h"
#include "map/level_screens/form_popup_play.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/hx_ads.h"

namespace gb {

void PopupBuyBoosterSuccessful::Init(SpriteRef picture) {
    object().set_active(true);
    if (popup) {
        // The last showing may have left the popup at full size, so it is shrunk before the motion
        // restarts.
        popup->object().set_local_scale(0.0f);
        popup->restart("Open");
    }
    SetIcon(std::move(picture));
}

void PopupBuyBoosterSuccessful::SetIcon(SpriteRef picture) {
    if (!Icon) return;
    Icon->set_picture(std::move(picture));
    // The size comes from the picture, so it is set after the picture changes.
    Icon->set_native_size();
}

void PopupBuyBoosterSuccessful::SetTextPurchaseSuccessful(const std::string& text) {
    if (txtPurchaseSuccessful) txtPurchaseSuccessful->set_text(text);
}

void PopupBuyBoosterSuccessful::_OKClick() {
    if (FormPopupPlay* popupPlay = FormPopupPlay::OfScene()) popupPlay->LoadDataLevel(VariableSystem::levelCurrent);
    if (HX_Ads::Current) HX_Ads::Current->HideMRECs(0);
    object().set_active(false);
}

}  // namespace gb
