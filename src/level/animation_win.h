#pragma once
// The win character's animation driver: at the event that ends its opening it loops `Like` and slides in its two
// side pieces.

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
