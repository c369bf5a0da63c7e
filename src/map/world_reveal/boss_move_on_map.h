#pragma once
// The boss who walks the map when a new world opens: he appears under a darkening overlay with the music muted,
// hops from level button to level button and shrinks away into his lair. Points are in the map content's own
// space (canvas units from its bottom centre), where a world is about `distantion` higher than the one before.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/anim/tween.h"
#include "ui/forms/form_base.h"

namespace gb {

class AnimationBossMove;
class RectTransform;
class UIBossOpenNewMap;

class BossMoveOnMap : public FormBase {
public:
    static constexpr float kTargetSeconds = 0.5f;  // the last run into the lair

    Ref<UIBossOpenNewMap> UIFade;
    const char* jumpAudio = nullptr;
    const char* smileAudio = nullptr;
    Ref<AnimationBossMove> myAnim;
    float duration = 0.3f;     // one hop between two buttons
    glm::vec2 posStart{0, 0};  // for world 2
    float distantion = 1400;
    Ref<RectTransform> myRect;

    glm::vec3 Target() const { return target; }

    void Open() override;
    void Close() override;
    virtual void Init(int world);
    // Music back on after the entrance, but only while the player has it switched on.
    virtual void EndStart();
    virtual void SetPosition(int world);
    virtual void FadeOut();
    virtual void PlayJumpAudio();
    virtual void PlaySmileAudio();
    virtual void Move(glm::vec3 point);
    virtual void MoveTarget(glm::vec3 point);
    void Done();

protected:
    void awake() override;

private:
    Tween Slide(glm::vec3 point, float seconds);

    glm::vec3 target{0};
    Tween m_move;
};

}  // namespace gb
