#pragma once
// Reads the start boosters of a level file for the map's pre-level popup.

#include <array>

#include "platform/core/component.h"

namespace gb {

class MapLevelData : public Component {
public:
    // The four start-booster codes of the level read last; kept between reads.
    // TODO: the map branch fills this in.
    std::array<int, 4> Boosters{-1, -1, -1, -1};
    // TODO: the map branch fills this in.
    void LoadDataFromXML(int level) { (void)level; }
};

}  // namespace gb
