#pragma once
// Mermew, the blue partner: she jumps in, raises both hands and grows a ring of water that flies to the loaded
// bubble; the item lands when the ring arrives, 0.6 s after the "attack" event.

#include <glm/vec3.hpp>

#include "boosters/parner_base.h"
#include "platform/core/routine.h"

namespace gb {

class Mermaid : public ParnerBase {
public:
    static constexpr float kFlySeconds = 0.6f;
    static constexpr float kGrowStep = 0.1f, kGrowWait = 0.08f, kGrowTo = 2.0f;

    Ref<Object> effHandL, effHandR, effCircle;  // the ring's scale is its particle scale
    glm::vec3 startPosEff{0};                   // the ring's local place before it flies
    Ref<AudioSource> audioEffect;
    AudioClip end, spell, spellEffect, appearEffect;

    void Active() override;
    void EndJump() override;
    void Attack() override;
    void EndAttack() override;

    // Grows the ring from scale 1 to 2 in steps of 0.1 every 0.08 s.
    Routine IEActiveSkill();
};

}  // namespace gb
