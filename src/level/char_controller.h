#pragma once
// The cannon character beside the shooter: looks left, ahead or right as the player aims, takes a worried pose once
// the out-of-moves warning has shown, plays a cannon clip at a launch, talks after a match, celebrates a win and
// sulks at a loss.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "level/tom.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "ui/audio/sound_base.h"

namespace gb {

class AudioSource;
class Animator;
class mainscript;

class Char_controller : public Component {
public:
    static constexpr float kSideAt = 0.5f;  // |x| beyond which the character looks to that side
    static constexpr float kAimTop = 5.5f;  // the aiming band's top
    static inline Ref<Char_controller> main;

    Ref<Object> long_1, long_2, bag_back, bag_shoulder, font_object;
    Ref<Animator> font_animator;
    glm::vec2 worldPos{0};
    float mTouchOffsetX = 0, mTouchOffsetY = 0;
    Ref<Object> effect_cannon;
    struct Tom Tom;
    Ref<SkeletonAnimation> tomSkeleton;  // the puppet's skeleton, taken from Tom's object
    Ref<Object> canon_image;
    bool isIdle = true;
    Ref<AudioSource> audioCanon, audioJack;
    std::vector<AudioClip> clipsCanon, lstClipsTalk, lstClipsSad;
    AudioClip clipsWin;
    int _countClips = -1;  // the last talk clip
    Ref<mainscript> mainScr;
    bool isAim = false;

    void CharIdle();
    void Play_CannonAnim();
    void SetSound(AudioSource* source, const AudioClip& clip);
    void PlaySoundSmile();
    // A miss passes in silence: the character talks only after a match.
    void PlaySoundSad() {}
    void Celeb();
    void Lose();
    void ShowThreeBall();
    void touchMoveDevice();
    void buttonMouseDown();
    bool IsAvailable() const;
    void releaseIdle() { isIdle = true; }
    // Aiming turns no part of the cannon, so its release has nothing to turn back; the launch poses the character.
    void RotateOriginal() {}
    void Aim() {}
    void pushball();
    // The idle and put-ball poses for an aim at x: to the side beyond `side`, in the Worry set when `worried`.
    const std::string& IdlePoseFor(float x, bool worried, float side = kSideAt) const;
    const std::string& PutBallPoseFor(float x, bool worried, float side = kSideAt) const;
    Routine RotateImmediate();
    Routine IRotateOriginal();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

private:
    void PoseFor(glm::vec2 world);
    Routine IEPushWait();
};

}  // namespace gb
