#pragma once
// The pictures of the reward kinds, indexed as the gift boxes read them (entry 0 is coins).

#include <vector>

#include "platform/render/sprite.h"

namespace gb {

std::vector<SpriteRef> reward_icons();

}  // namespace gb
