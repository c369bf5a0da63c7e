#pragma once
// The first-launch story and the hero's conversations with the partners on the map.

#include "platform/core/component.h"

namespace gb {

class BossMoveOnMap;

class UIStory : public Component {
public:
    // TODO: boosters fills this in.
    void Show() {}
    // TODO: filled in by its owner
    static inline Ref<UIStory> instance;
    Ref<BossMoveOnMap> animBossMove;  // the story's walking boss
    void StartMoveJack() {}
};

class JackAndPartner : public Component {
public:
    // TODO: boosters fills these in.
    void InitBefore() {}
    void InitAfter() {}
};

}  // namespace gb
