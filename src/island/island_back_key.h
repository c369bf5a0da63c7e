#pragma once
// The back key on the island does what the screen's own way out does: the cross of the popup on top, else the
// island's back button to the map. Nothing happens while neither can be tapped (a cover, a step of the guide).

#include "platform/core/component.h"

namespace gb {

class Button;

class IslandBackKey : public Component {
public:
    Ref<Button> back;  // the island's back button

protected:
    void update() override;
};

}  // namespace gb
