#pragma once
// The ready-go banner's animation events. The scene wires its end to hideBaner: a second Tutorial request from
// hideReadyGo would lock a level that is already Playing.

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
