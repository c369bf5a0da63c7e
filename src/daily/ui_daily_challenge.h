#pragma once
// The daily challenge's offer popup on the map.

#include "ui/forms/form_base.h"

namespace gb {

class UIDailyChallenge : public FormBase {
public:
    // TODO: daily rewards fills this in.
    virtual void Init() {}
};

}  // namespace gb
