#pragma once
// One world of the level map: its ten buttons, whether its first reveal was shown, and the scroll that shows it.

#include <string>
#include <vector>

#include "platform/core/ref.h"

namespace gb {

class ButtonLevel;

struct WorldData {
    int m_worldNum = 1;
    std::string keyshowFirst = "KeyShowFirstWorld";
    bool showedFirst = false;
    std::vector<Ref<ButtonLevel>> m_levels;
    float posWorldY = 0;

    std::vector<Ref<ButtonLevel>> levels() const { return m_levels; }
    bool ShowedFirst() const { return showedFirst; }
    void ShowedFirst(bool value) { showedFirst = value; }
};

}  // namespace gb
