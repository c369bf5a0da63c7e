#pragma once
// A rescued figure: made from the level's figure template when a target is freed, it takes a free place of the
// freed-target area, flies there and idles until the level ends, cheering at a win and crying at a loss. Its place
// stays taken for the level.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace gb {

class SkeletonAnimation;
class SpriteRenderer;

class SmoothMove_target : public Component {
public:
    static constexpr int kPlaces = 34;
    static constexpr int kMostDraws = 31;  // the last draw is kept even when its place is taken
    static constexpr float kSecondsPerUnit = 0.16f;
    static constexpr int kFlyingOrder = 12;

    std::string flyAnim = "fly", endFlyAnim = "fly_end";
    std::string animIdle1 = "idle_1", animIdle2 = "idle_2", animIdle3 = "idle_3", animIdle4 = "idle_4";
    std::string animCry = "cry";
    int ID = 0;  // 0 blue, 1 orange, 2 white; also the icon's index
    Ref<SkeletonAnimation> skeletonAnimation;
    Ref<Object> target_pos;
    int numb = 0;
    int StateID = 0;
    bool winstt = true;
    Ref<SpriteRenderer> sprite;
    std::vector<SpriteRef> listIcon;

    // Arrived: the landing pose, the freed-target text at most once in 2 s, and idling while the level plays.
    void complete();
    void change();

protected:
    void start() override;
    void fixed_update() override;

private:
    void Play(const std::string& animation, bool loop);
    std::string_view Current() const;
    Routine ChangeIdle();
    void ChooseSkin();
    void ChoosePlace();
};

// The counting marker carried by a rescued figure: it counts the target as it starts and flies to the top bar's
// target icon.
class SmoothMove : public Component {
public:
    static constexpr float kFlightSeconds = 1.0f;
    Ref<Object> Target_Icon;

protected:
    void start() override;
};

// A horizontal line across the play area, shortened symmetrically on request.
class RemainLine : public Component {
public:
    static constexpr float kHalfLength = 8;
    Ref<Object> line;  // the object with the line renderer; this one when unset
    void UpdateLine(float step);
    void ResetLine() { UpdateLine(0); }

protected:
    void start() override;
};

}  // namespace gb
