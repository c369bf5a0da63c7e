#pragma once
// Small scene helpers: a skeletal animation that plays each time its object is shown, an effect object that leaves
// 1.5 s after it is shown (destroyed, or back to its pool), and a picture of the world the current level lies in.

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class SkeletonAnimation;

class autostartspin : public Component {
public:
    std::string explode;  // the animation to play

protected:
    void awake() override;
    void on_enable() override;

private:
    Ref<SkeletonAnimation> m_skeleton;
};

class AutoDestroy : public Component {
public:
    static constexpr float kLife = 1.5f;
    bool isDestroy = false;  // destroyed rather than pooled

    void stopanimation();

protected:
    void on_enable() override;
};

class chagelevelgb : public Component {
public:
    static constexpr int kLevelsPerWorld = 10;
    // The picture's name for a level: "1" for levels 1 to 10, "2" for 11 to 20, ...
    static std::string PictureName(int level);

protected:
    void start() override;
};

}  // namespace gb
