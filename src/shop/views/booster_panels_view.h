#pragma once
// The two panels over the pre-level popup: the one-booster shop (the booster, its description, the coins the player
// has and the buy button with the price) and the booster information (a row per start booster). Both rest hidden.

namespace gb {

class Object;
class UIBoosterInformation;
class UIBoosterShop;

// `canvas` carries a Canvas. Roles start with "UIBoosterShop/" and "UIBoosterInformation/". The map makes the
// shop as its UIBoostShop.
template <class Shop>
Shop& booster_shop_view(Object& canvas);
UIBoosterInformation& booster_information_view(Object& canvas);

}  // namespace gb
