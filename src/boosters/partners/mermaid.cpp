/*
 * Plays the blue partner's turn from her entrance to the moment the item is applied. The ring
 * starts growing when her jump ends, flies at the attack and is hidden on landing, so EndAttack
 * puts away just the hands.
 */
#include "boosters/partners/mermaid.h"

#include "data/boost_type.h"
#include "platform/anim/tween.h"
#include "platform/audio/audio_source.h"

namespace gb {

void Mermaid::Active() {
    ParnerBase::Active();
    CountMission(5, 4, 5);
    SetSound(audioEffect.get(), appearEffect);
}

void Mermaid::EndJump() {
    SetAni(animAttack, false);
    for (Ref<Object>* effect : {&effHandL, &effHandR, &effCircle})
        if (*effect) (*effect)->set_active(true);
    start_routine(IEActiveSkill());
    SetSound(audioEffect.get(), spellEffect);
    SetSound(theAudio.get(), spell);
}

Routine Mermaid::IEActiveSkill() {
    float scale = 1;
    if (effCircle) effCircle->set_local_scale(scale);
    // The bound lies half a step under 2, so rounding in the repeated additions can't cause an
    // extra step: 1.9 still grows to 2.0, which ends the loop after ten steps.
    while (scale < kGrowTo - kGrowStep / 2) {
        scale += kGrowStep;
        if (effCircle) effCircle->set_local_scale(scale);
        co_await seconds(kGrowWait);
    }
}

void Mermaid::Attack() {
    if (!effCircle) return ApplyItem(BoostType::BlueBallBoost);
    tween::move_local(*effCircle, LoadedSlotIn(*effCircle), kFlySeconds, {.ease = Ease::Linear}).on_complete([this] {
        ApplyItem(BoostType::BlueBallBoost);
        // Back to its start place, or the next flight would begin at the bubble.
        effCircle->set_local_position(startPosEff);
        effCircle->set_active(false);
    });
}

void Mermaid::EndAttack() {
    ParnerBase::EndAttack();
    SetSound(theAudio.get(), end);
    if (effHandL) effHandL->set_active(false);
    if (effHandR) effHandR->set_active(false);
}

}  // namespace gb
