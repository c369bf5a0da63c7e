#pragma once
// The ready-go banner: a popup sound as it first shows, and its animation events. Its end is the ready-go
// sequence's (it hides the banner); hideReadyGo is wired to nothing, since a second Tutorial request would lock a
// level that is already Playing.

#include "platform/core/component.h"

namespace gb {

class banner_animation : public Component {
public:
    void hideReadyGo();
    void hideBaner();
    void stopanimation();

protected:
    void start() override;
};

}  // namespace gb
