#pragma once
// A hidden tappable object: the seventh tap turns developer mode on and shows the developer panel; later taps do
// nothing. The count starts at 0 with the object.

#include "platform/core/component.h"

namespace gb {

class CheatGame : public Component {
public:
    static constexpr int kTaps = 7;

    int Count = 0;
    Ref<Object> objHack;  // opened as a form when it is one, else shown

    void OnTap();
};

}  // namespace gb
