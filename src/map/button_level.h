#pragma once
// One level button of the map, named by its level number. It holds the open state and the stars, plays its looks
// through myAnim, and its view hands the tap to Click.

#include <array>

#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace gb {

class AnimationButtonLevel;
class Button;
class Text;

class ButtonLevel : public Component {
public:
    Ref<Button> button;
    Ref<Text> txtLevel;
    Ref<Object> imgBtn;     // shown instead of the number when isChangeImage is set
    Ref<Object> objStarOn;  // the star holder
    std::array<Ref<Object>, 3> lstStarOn;
    bool isChangeImage = false;
    bool isOpen = false;
    int level = 0;
    int countAvtOnLevel = 0;
    // Where the player's marker and the friends' stand, from the button's middle: above it, unless the view finds
    // the room there taken and puts them beside it.
    glm::vec2 markerSpot = kMarkerAbove;
    Ref<AnimationButtonLevel> myAnim;

    int CountAvtOnLevel() const { return countAvtOnLevel; }
    void CountAvtOnLevel(int value) { countAvtOnLevel = value; }

    void Open();
    void Close();
    void SetAnimLock();
    void SetAnimCompleted();
    void SetAnimCurrent();
    void DoResetAnimCurrent();
    void SetAnimNewOpen();
    void SetTextLevel();
    void SetOpenLevel(int stars);
    void Click();

    static constexpr float kSmallStarChild = 35;
    static constexpr glm::vec2 kMarkerAbove{0, 84};

protected:
    void awake() override;
};

}  // namespace gb
