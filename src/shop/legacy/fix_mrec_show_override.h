#pragma once
// Marks a popup that covers the medium-rectangle advert; it only writes to the log as the popup shows and hides.

#include "platform/core/component.h"

namespace gb {

class FixMrecShowOverride : public Component {
protected:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace gb
