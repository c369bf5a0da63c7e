#pragma once
// The first-launch story and the hero's conversations with the partners on the map.

#include "platform/core/component.h"

namespace gb {

class UIStory : public Component {
public:
    // TODO: boosters fills this in.
    void Show() {}
};

class JackAndPartner : public Component {
public:
    // TODO: boosters fills these in.
    void InitBefore() {}
    void InitAfter() {}
};

}  // namespace gb
