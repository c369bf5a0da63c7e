#pragma once
// A partner hero's act on his own level: he appears behind a circular cover, puts his item on the loaded bubble,
// bows out, hands play back (state Playing) and posts "ShowBackItem". His skeleton's timeline events drive the
// steps: "end_jump", "end_tu" (charging done), "attack", "end_ani_attack", "end", and the voice cues "sound_1" and
// "Detonator_01". One per partner in the level scene, held by GamePlay; he can act again whenever his item is fired.

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class AudioSource;
class CircleFade;
class SkeletonGraphic;
class mainscript;
enum class BoostType;
struct SkeletonEvent;

class ParnerBase : public Component {
public:
    static constexpr float kMaskFrom = -0.1f, kMaskOpen = 0.1f, kMaskFull = 1.0f;  // cover offsets
    static constexpr float kMaskOpenSeconds = 1.2f, kMaskFillSeconds = 3.0f, kMaskHideAfter = 2.3f;

    Ref<CircleFade> mask;
    Ref<SkeletonGraphic> skeletonAnimation;
    Ref<AudioSource> theAudio;
    std::vector<AudioClip> clipAudio;  // 0 for "sound_1", 1 for "Detonator_01"
    std::string animAppear, animAttack, animCharging, animFinish;
    float fillAmount = 0;
    float amountShow = 0.1f;
    Ref<mainscript> mainScr;

    virtual void Active();
    virtual void EndJump() {}
    virtual void EndCharging() {}
    virtual void EndAttack();
    virtual void Attack() {}
    virtual void EndFinish();

    void HandleEvent(const SkeletonEvent& e);
    void UpdateFillAmount(float amount);
    void ShowMask();
    void HideMask();
    void SetAni(const std::string& anim, bool isLoop);
    void SetSound(AudioSource* audio, const AudioClip& clip);

protected:
    void start() override;
    // Puts the item on the loaded bubble unless the level has ended; without a loaded bubble it is lost.
    void ApplyItem(BoostType type);
    // Where the loaded bubble stands, in the space of `element`'s parent (for effects that fly to it).
    glm::vec2 LoadedSlotIn(const Object& element) const;
    // Counts the act for the daily mission `group` when that mission's variant is one of the two given.
    static void CountMission(int group, int variantA, int variantB);

private:
    void PlayVoice(size_t clip);
};

}  // namespace gb
