#pragma once
// The map's bottom bar along the bottom of a canvas: the menu button at the left, the floor strip and the feature
// buttons that fan out over it (pictures only: seven named buttons do not fit a narrow screen), and the island
// entry above its right end. Roles: "UIMapBottom/menu",
// "UIMapBottom/island" and "UIMapBottom/<entry role>".

#include <functional>
#include <string>
#include <vector>

namespace gb {

class Object;
class UIMapBottom;

struct BottomEntry {
    std::string role;  // "missions": the button is "UIMapBottom/missions"
    const char* icon = nullptr;
    std::function<void()> on_click;
};

struct BottomBarSpec {
    std::vector<BottomEntry> entries;  // left to right
    std::function<void()> on_island;
};

UIMapBottom& add_bottom_bar(Object& canvas, const BottomBarSpec& spec);

}  // namespace gb
