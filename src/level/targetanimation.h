#pragma once
// The cat a target bubble holds, on its visual: one of three cat variants in the bubble's colour, changing its pose
// every few seconds. The variant is read when the target is freed, so that the cat that flies off is the same one.

#include <string>

#include "platform/core/component.h"

namespace gb {

class SkeletonAnimation;

class targetanimation : public Component {
public:
    static constexpr float kFirstChange = 1.0f;

    bool isPartnerball = false;  // a partner in a bubble: no cat skins
    int idPartner = 0;
    Ref<SkeletonAnimation> skeletonAnimation;
    int ID = 1;       // the target's colour, 1 to 6
    int stateID = 0;  // the pose, 0 to 2
    int idType = 0;   // the cat variant, 0 to 2
    std::string keyballBlue = "cat_blue_ball_", keyballOrange = "cat_orange_", keyballWhite = "cat_white_ball_";

    // The variant's prefix followed by the colour word; the empty skin for any other variant.
    void SetSkin(int id);
    void change();
    // "blue" ... "pink" for 1 to 6, otherwise empty.
    static std::string ballColor(int id);

protected:
    void start() override;
};

}  // namespace gb
