/*
 * Both components read the lives when they are enabled and not afterwards, so a change while they
 * are shown appears at the next enabling.
 */
#include "map/legacy/life_indicators.h"

#include "data/variable_system.h"
#include "platform/core/object.h"

namespace gb {

void liveheart::on_enable() {
    const bool unlimited = VariableSystem::isLimitedTime;
    if (heart_ul) heart_ul->set_active(unlimited);
    if (heart) heart->set_active(!unlimited);
}

void liveTogle::on_enable() {
    if (VariableSystem::Heart() < VariableSystem::maxOfHeart) {
        NotFull.raise(*this);
    } else {
        Full.raise(*this);
    }
}

}  // namespace gb
