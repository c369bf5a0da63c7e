#pragma once
// The charge gauge on a partner item button: it follows the item's charge with a short fill tween, glows while full,
// dims while an item is under way, and shows the tutorial's tap target on the item tutorial levels.

#include <vector>

#include "platform/anim/tween.h"
#include "platform/core/bus.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class Image;
class Button;
class Text;
class SkeletonGraphic;

class HoloScript : public Component {
public:
    static constexpr float kFillSeconds = 0.6f;
    Ref<Object> Light;                     // the glow while full
    float fillAmount = 0;                  // the value shown now
    int ID = 0;                            // item index: 0 red, 1 green, 2 blue, 3 yellow
    Ref<Image> day, rong;                  // the two images of the empty frame
    Ref<Object> imgFill;                   // the fill; its image is cached in `image` at the start
    Ref<SkeletonGraphic> skeletonGraphic;  // the partner's animated icon, where the button has one
    Ref<Image> imgIcon;                    // the item's picture, dimmed with the rest
    Ref<Button> btnClick;
    Ref<Text> txtFree;
    Ref<Object> btnClickInTut;  // the tutorial's tap target
    Ref<Image> image;
    std::vector<int> lstInt{5, 8, 10, 15, 17, 18, 20};  // levels that show the tap target
    bool flag = false;                                  // the first-full tutorial step has shown

    void FullItem(const Notification& n);
    void EmptyItem(const Notification& n);
    void HiddenItem();
    void ShowBackItem();
    void DisableBtClick(const Notification& n);
    void UpdateFillAmount(float amount);

protected:
    void start() override;

private:
    void TweenTo(float value);
    Tween m_fill;
};

}  // namespace gb
