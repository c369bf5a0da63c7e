#pragma once
// The booster information screen and the one-booster shop of the map and the level.

#include "data/boost_type.h"
#include "platform/base/ordered_map.h"
#include "ui/forms/form_base.h"

namespace gb {

class UIBoosterInformation : public FormBase {
public:
    // Lists the start boosters, each with whether it is locked.
    // TODO: shop fills this in.
    virtual void Init(const OrderedMap<BoostType, bool>& boosters) { (void)boosters; }
};

class UIBoostShop : public FormBase {
public:
    // TODO: shop fills this in.
    virtual void Init(BoostType type, int price) { (void)type, (void)price; }
};

}  // namespace gb
