#pragma once
// A 3D level label under an object named "Level" and its number: shows the number, drawn above the map, nudged
// so that one- and two-digit numbers sit centred. No scene of the game holds one.

#include <string_view>

#include "platform/core/component.h"

namespace gb {

class MapLevelNumber : public Component {
public:
    static constexpr float kNudge = 0.05f;  // world units

    // The number its parent's name gives; 0 when that is no "Level" and a number.
    static int NumberOf(std::string_view parentName);

protected:
    void start() override;
};

}  // namespace gb
