#pragma once
// Lifts a tutorial hint over the screens while the booster shop offers its free item, so that the hint that explains
// the free item reads in full above the shop's cover instead of dimmed beneath it. Sits on the hint's panel, beside a
// nested Canvas that sorts itself; the canvas is enabled only while the shop's free button shows.

#include "platform/core/component.h"

namespace gb {

class OverFreeShop : public Component {
public:
    static constexpr int kOrder = 110;  // over the screens (100)

protected:
    void late_update() override;
};

}  // namespace gb
