/*
 * Saves the minutes before putting them in force, so that the map's check already finds the new
 * time.
 */
#include "shop/unlimited_minutes.h"

#include "data/variable_system.h"
#include "map/map_controller.h"

namespace gb {

void GrantUnlimitedMinutes(int minutes) {
    if (minutes <= 0) return;
    VariableSystem::AddUnlimitedTime(minutes);
    if (MapController::instance)
        MapController::instance->CheckUnlimitTime();
    else
        VariableSystem::isLimitedTime = true;
}

}  // namespace gb
