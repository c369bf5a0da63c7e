#pragma once
// A recruit-friend gift box: what the player gets for the box's number of recruited friends.

#include <vector>

#include "data/boost_type.h"

namespace gb {

struct ShareGift {
    BoostType Type = BoostType::None;
    int Number = 0;
};

struct ShareLinkGift {
    std::vector<ShareGift> lstGift;
};

}  // namespace gb
