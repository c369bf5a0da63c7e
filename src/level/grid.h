#pragma once
// A shooter slot: the bubble it holds.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class Grid : public Component {
public:
    // TODO: the level-play branch fills this in.
    Ref<Object> busy;
    static inline bool waitForAnim = false;  // the queue waits for a swap to end before it refills
};

}  // namespace gb
