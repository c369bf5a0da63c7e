#pragma once
// The daily challenge scene's controller; present only while that scene runs.

#include "platform/core/component.h"

namespace gb {

class DailyChallengeMain : public Component {
public:
    // TODO: daily rewards fills this in.
    static inline Ref<DailyChallengeMain> Instance;
    // At ready-go: the replay's partner items are charged half way.
    // TODO: daily rewards fills this in.
    virtual void SetBoosterPartner() {}
};

}  // namespace gb
