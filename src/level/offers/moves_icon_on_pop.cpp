/*
 * Puts a new copy of the named template at its object's origin on each enable, and does nothing
 * for an empty or unknown name.
 */
#include "level/offers/moves_icon_on_pop.h"

#include "platform/core/object.h"
#include "platform/core/templates.h"

namespace gb {

void MovesIconOnPop::on_enable() {
    if (icon.empty() || !Templates::exists(icon)) return;
    Object& made = Templates::instantiate(icon, &object());
    made.set_local_position(glm::vec3(0));
}

}  // namespace gb
