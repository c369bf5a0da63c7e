#pragma once
// A booster's design record with its preview picture; nothing in the game reads it.

#include <string>

#include "data/boost_type.h"
#include "platform/render/sprite.h"

namespace gb {

struct BoosterData {
    SpriteRef Preview;
    std::string Name;
    BoostType Type = BoostType::None;
    std::string Description;
};

}  // namespace gb
