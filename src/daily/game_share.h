#pragma once
// The post that the mission screen and the free-coins screen share: the game's store page with a fixed title and text.

#include "platform/services/social_network.h"

namespace gb {

LinkShare game_link_share();
// Whether the settings name the store page (links.store_page): without one there is nothing to share.
bool has_game_link();

}  // namespace gb
