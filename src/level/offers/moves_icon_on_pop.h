#pragma once
// On the pop effect of a plus-move or minus-move bubble: each time the pooled effect plays, a fresh moves icon
// (a template carrying SmootPlusLimit) starts under it, since the icon leaves the effect and is gone once it lands.

#include <string>

#include "platform/core/component.h"

namespace gb {

class MovesIconOnPop : public Component {
public:
    std::string icon;  // the icon's template

protected:
    void on_enable() override;
};

}  // namespace gb
