#pragma once
// The win character's animation driver: each time it shows, the character starts its opening from the setup pose;
// at the event that ends the opening it loops `Like` and slides in its two side pieces.

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class SkeletonGraphic;
class RectTransform;
struct SkeletonEvent;

class AnimationWin : public Component {
public:
    static constexpr float kSlideSeconds = 0.5f;
    std::string Opening = "winOpen";  // played once from the setup pose; it carries the event `EndOpen`
    std::string Like = "winLoop";
    std::string EndOpen = "end_open";
    Ref<Object> Right, Left;
    Ref<RectTransform> recLeft, recRight;

    void evenSkeleton(const SkeletonEvent& event);

protected:
    void on_enable() override;

private:
    Ref<SkeletonGraphic> m_graphic;
};

}  // namespace gb
