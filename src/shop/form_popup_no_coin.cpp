/*
 * Opens and closes the not-enough-coins popup together with its medium-rectangle advert. Open
 * clears isGotoShop and shows the advert; the two onward buttons open their target, set the flag
 * and then call Close, which takes it to mean that the sending screen must stay shut. On that path
 * strPopupOpen is left untouched, so the next screen can still read it.
 */
#include "shop/form_popup_no_coin.h"

#include "boosters/boost_shop.h"
#include "daily/wheel/form_lucky_wheel.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "level/pre_game_over.h"
#include "map/map_controller.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "shop/form_shop.h"
#include "shop/hx_ads.h"
#include "shop/ui_booster_shop.h"
#include "social/ui_share_link.h"

namespace gb {

namespace {
bool has(const std::string& tag, std::string_view word) {
    return tag.find(word) != std::string::npos;
}
bool open(const FormBase* form) {
    return form && form->isOpened;
}
}  // namespace

void OpenNormalWheel() {
    MapController* map = MapController::instance.get();
    if (map && map->formLuckyWheelNormal) map->formLuckyWheelNormal->Open();
}

void FormPopupNoCoin::Open() {
    FormBase::Open();
    isGotoShop = false;
    if (HX_Ads::Current) HX_Ads::Current->ShowMRec();
}

void FormPopupNoCoin::_BuyClick() {
    PlaySound(clipBtnClick);
    if (formShop) formShop->Open();
    // Set before Close, which would otherwise reopen the pre-game-over form while the player is
    // heading for the shop.
    isGotoShop = true;
    Close();
}

void FormPopupNoCoin::_FreeChests() {
    PlaySound(clipBtnClick);
    if (uiShareLink) uiShareLink->Open();
    isGotoShop = true;
    Close();
}

// The offer that sent the player here reopens inside Close, which reads the tag: it is reset only afterwards.
void FormPopupNoCoin::OnClickClose() {
    GamePlay* play = GamePlay::Instance.get();
    if (play && play->GameStatus() == GameState::Pause) {
        play->set_GameStatus(GameState::Playing);
        if (mainscript::Instance) mainscript::Instance->touch = false;
    }
    Close();
    strPopupOpen = "default";
}

void FormPopupNoCoin::OnClickCloseOnmap() {
    if (has(strPopupOpen, "luckywheel")) {
        strPopupOpen = "default";
        OpenNormalWheel();
    }
    Close();
}

void FormPopupNoCoin::Close() {
    GamePlay* play = GamePlay::Instance.get();
    if (!isGotoShop && has(strPopupOpen, "pregameover")) {
        if (play && play->formPreGameOver) play->formPreGameOver->Open();
        strPopupOpen = "default";
    }
    // In a level, a plain close keeps the advert while one of these four screens is up, since
    // destroying it here would take it from them too. On the map, or on the way to the shop, this
    // check is skipped and the advert is destroyed.
    if (play && !MapController::instance && !isGotoShop) {
        const bool keepsAdvert = open(play->formBoosterShop.get()) || open(play->formPreGameOver.get()) ||
                                 open(play->formUIBoosterShop.get()) ||
                                 (play->popupMoreBall && play->popupMoreBall->active_self());
        if (keepsAdvert) {
            FormBase::Close();
            return;
        }
    }
    if (play) log::debug("=======> DESTROY MRECS");
    if (HX_Ads::Current) HX_Ads::Current->DestroyMREC();
    FormBase::Close();
}

}  // namespace gb
