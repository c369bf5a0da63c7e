#pragma once
// One row of the booster table. Players see the names and descriptions of fixed text keys, not Name and Description.

#include <string>

#include "data/boost_type.h"

namespace gb {

struct BoosterInformation {
    std::string Name;
    BoostType Type = BoostType::None;
    int Price = 0;  // coins
    std::string Description;
    std::string Icon;  // picture name, "icons/rainbow"
};

}  // namespace gb
