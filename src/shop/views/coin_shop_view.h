#pragma once
// The coin shop and the popups around it, built with the kit, and where each scene puts them: the shop, the no-coin
// popup, the lives popups and the VIP offer on the map; the shop and the no-coin popup in a level; the coin
// subscription's claim in the menu. The shop's waiting cover and reward popup are built last, above every popup.

#include "platform/core/ref.h"

namespace gb {

class FormShop;
class FormPopupNoCoin;
class GamePlay;
class MapController;
class MenuControl;
class Object;
class PopupBuyBoosterSuccessful;
class UIShareLink;

// canvas carries the Canvas the popups draw on. Call after every other popup of the scene is built.
void add_map_shops(Object& canvas, MapController& map);
// The no-coin popup's free chests, which lead to the recruit popup.
void offer_free_chests(FormPopupNoCoin& noCoin, Ref<UIShareLink> recruit);
void add_level_shops(Object& canvas, GamePlay& play);
void add_menu_shops(Object& canvas, MenuControl& menu);

// The shop alone, with its cover and reward popup; the pieces the scene functions join.
FormShop& coin_shop_view(Object& canvas);
FormPopupNoCoin& no_coin_view(Object& canvas, FormShop& shop, bool inLevel);
// The one-booster shop's confirmation, hidden until Init; its seller places it.
PopupBuyBoosterSuccessful& booster_bought_view(Object& canvas);

}  // namespace gb
