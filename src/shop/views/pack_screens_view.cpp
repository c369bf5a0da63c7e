/*
 * Makes the pack and booster screens of a scene and stores a Ref to them on that scene's
 * controller, MapController or GamePlay. Both functions call the same view builders, and the map
 * adds the all-packs screen and the left column. Screens are made in drawing order, and those that
 * others need come first.
 */
#include "shop/views/pack_screens_view.h"

#include "level/game_play.h"
#include "map/level_screens/form_popup_play.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "shop/form_all_pack.h"
#include "shop/form_pack_special.h"
#include "shop/popup_buy_booster_successful.h"
#include "shop/ui_booster_shop.h"
#include "shop/ui_left_map.h"
#include "shop/ui_pack.h"
#include "shop/views/all_pack_view.h"
#include "shop/views/booster_panels_view.h"
#include "shop/views/coin_shop_view.h"
#include "shop/views/left_map_view.h"
#include "shop/views/pack_popup_view.h"
#include "shop/views/pack_special_view.h"

namespace gb {

void add_map_pack_screens(Object& ui, Object& side, MapController& map) {
    // Made first and kept as a reference, because the left column is given the same popup further
    // down.
    UIPack& pack = pack_popup_view(ui);
    map.UIPack = Ref<UIPack>(pack);
    map.formpackSpecial = Ref<FormPackSpecial>(pack_special_view(ui));
    map.formAllPack = Ref<FormAllPack>(all_pack_view(ui));
    map.UIBoostShop = Ref<UIBoostShop>(booster_shop_view<UIBoostShop>(ui));
    // Reaches through the Ref set on the line before, so the panel has to be stored first.
    map.UIBoostShop->popupBuyBoosterSuccessful = Ref<PopupBuyBoosterSuccessful>(booster_bought_view(ui));
    map.UIBoosterInformation = Ref<UIBoosterInformation>(booster_information_view(ui));
    // Comes last, when the map already holds the other screens it is passed with.
    map.UILeft = Ref<UILeftMap>(left_map_view(side, map, pack));
    // The column of round buttons lies under the popups, the pre-level popup included.
    if (map.formPopupPlay) side.set_sibling_index(map.formPopupPlay->object().sibling_index());
}

void add_level_pack_screens(Object& canvas, GamePlay& play) {
    play.uiPack = Ref<UIPack>(pack_popup_view(canvas));
    play.formPackSpecial = Ref<FormPackSpecial>(pack_special_view(canvas));
    play.formUIBoosterShop = Ref<UIBoosterShop>(booster_shop_view<UIBoosterShop>(canvas));
    play.formUIBoosterShop->popupBuyBoosterSuccessful = Ref<PopupBuyBoosterSuccessful>(booster_bought_view(canvas));
    play.formUIBoosterInformation = Ref<UIBoosterInformation>(booster_information_view(canvas));
}

}  // namespace gb
