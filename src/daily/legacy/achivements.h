#pragma once
// A row of the older achievement list.

#include "platform/core/component.h"

namespace gb {

// TODO: filled in by its owner.
class achivements : public Component {
public:
    // Redraws the row; whether its goal is reached.
    virtual bool Init() { return false; }
};

}  // namespace gb
