#pragma once
// The persistent content manager: downloadable content, design tables and the reminders built on them.

#include <vector>

#include "platform/core/component.h"

namespace gb {

// A duel of the duel table.
// TODO: the design-tables branch fills this in.
struct PVP {};

class GameManagers : public Component {
public:
    // TODO: the design-tables branch fills this in.
    static inline Ref<GameManagers> instance;
    // Reschedules the reminder that the lives are full again.
    // TODO: the design-tables branch fills this in.
    void HeartLocalPush() {}
    // Duels, one per level that has one; a saved done flag per entry, position for position.
    // TODO: the design-tables branch fills this in.
    std::vector<PVP> lstPVP;
};

}  // namespace gb
