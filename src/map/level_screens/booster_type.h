#pragma once
// An icon tagged with a booster type: the popup shows the one of the booster it offers.

#include "data/boost_type.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class BoosterType : public Component {
public:
    BoostType type = BoostType::None;

    BoostType Type() const { return type; }
    virtual void Open() { object().set_active(true); }
    virtual void Close() { object().set_active(false); }
};

}  // namespace gb
