#pragma once
// The hidden developer panel.

#include "platform/core/component.h"

namespace gb {

class UIHack : public Component {
public:
    // TODO: settings-panel fills this in.
    void Show() {}
};

}  // namespace gb
