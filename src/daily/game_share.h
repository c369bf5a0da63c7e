#pragma once
// The post that the mission screen and the free-coins screen share: the game's store page with a fixed title and text.

#include "platform/services/social_network.h"

namespace gb {

LinkShare game_link_share();

}  // namespace gb
