#pragma once
// The booster-information panel over the pre-level popup: a row with the name and description of each start
// booster of the level, in the order the level lists them.

#include <vector>

#include "data/boost_type.h"
#include "platform/base/ordered_map.h"
#include "ui/forms/form_base.h"

namespace gb {

class BoosterChild;

class UIBoosterInformation : public FormBase {
public:
    std::vector<Ref<Object>> objBoosters;          // the row slots
    std::vector<Ref<BoosterChild>> boostersChild;  // one per slot

    // Lists the start boosters; the values (whether each is locked) are not looked at.
    virtual void Init(const OrderedMap<BoostType, bool>& boosters);
    virtual void _OffPopup();
    virtual void _CloseClick();
    // The start boosters among the keys, in their order.
    static std::vector<BoostType> GetBoostersType(const OrderedMap<BoostType, bool>& boosters);

private:
    void ActiveBooster(const OrderedMap<BoostType, bool>& boosters);
};

}  // namespace gb
