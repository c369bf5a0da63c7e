#pragma once
// The booster shop popup over the level: one booster, or one partner item (shop index 0 to 3), for coins or a video.

#include "ui/forms/form_base.h"

namespace gb {

class BoostShop : public FormBase {
public:
    // The shop index to offer; set it before Open().
    // TODO: filled in by its owner (the booster shop).
    int BoostType() const { return m_index; }
    void set_BoostType(int index) { m_index = index; }

private:
    int m_index = 0;
};

}  // namespace gb
