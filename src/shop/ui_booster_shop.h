#pragma once
// The one-booster shop over the pre-level popup, once on the map and once in a level: it sells one piece of a
// start booster the player has none of, for its coin price from the booster table.

#include "data/boost_type.h"
#include "shop/ui_booster_information.h"
#include "ui/forms/form_base.h"

namespace gb {

class Image;
class PopupBuyBoosterSuccessful;
class Text;

class UIBoosterShop : public FormBase {
public:
    static constexpr float kAdvertDelay = 0.25f;

    Ref<Image> iconBooster;
    Ref<Text> txtCoinBuy, txtCoinCurrent, txtDescription;  // each may be absent
    Ref<gb::PopupBuyBoosterSuccessful> popupBuyBoosterSuccessful;
    BoostType type = BoostType::None;
    int coinBuy = 0;

    virtual void Init(BoostType type, int coinBuy);
    virtual void _OffPopup();
    virtual void _CloseClick();
    virtual void _BuyClick();
    void BuySuccessful();
    // The panel's booster as a start-booster slot (0 to 5), -1 for any other.
    int GetIndexWithBoostType() const;
};

// The map's name for the same panel.
class UIBoostShop final : public UIBoosterShop {};

}  // namespace gb
