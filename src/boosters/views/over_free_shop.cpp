/*
 * Matches the panel's canvas to the free button once per late update and touches it only on a
 * change; a missing shop or button counts as hidden.
 */
#include "boosters/views/over_free_shop.h"

#include "boosters/boost_shop.h"
#include "level/game_play.h"
#include "platform/core/object.h"
#include "platform/ui/canvas.h"

namespace gb {

void OverFreeShop::late_update() {
    auto* canvas = object().get<Canvas>();
    const auto* play = GamePlay::Instance.get();
    if (!canvas || !play) return;
    const BoostShop* shop = play->formBoosterShop.get();
    const bool free = shop && shop->btnFree && shop->btnFree->active_in_hierarchy();
    if (canvas->enabled() != free) canvas->set_enabled(free);
}

}  // namespace gb
