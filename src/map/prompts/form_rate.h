#pragma once
// The rating prompt after a won level: five stars, the last drawn as the special one while it is unlit. Four or
// five stars (or the rate button) end the prompt for good and ask the store for its review; any rating shows the
// thank-you panel. Closing it opens the level-won screen.

#include <vector>

#include "platform/render/sprite.h"
#include "ui/forms/form_base.h"

namespace gb {

class Button;
class Image;
class TweenSet;

class FormRate : public FormBase {
public:
    static constexpr int kGoodRating = 3;  // ratings above it count as rated
    static constexpr const char* kRatedKey = "RateGame";

    Ref<TweenSet> popup;          // the body: "Open", "Close"
    Ref<TweenSet> popupThankYou;  // the thank-you panel: "Open"
    std::vector<Ref<Image>> lstStar;
    SpriteRef sprStarOn, sprStarOff, sprStarSpecial;
    Ref<Button> btnRate, btnClose;
    Ref<Object> objTutorial;  // the pointer that shows where to tap
    int numberStar = 0;

    void Open() override;
    void Close() override;
    virtual void _SetStarClick(int stars);
    virtual void _RateUsClick();
    virtual void _CloseClick();

private:
    void LightStars(int lit);
    void ShowThankYou();
    static void AskForReview();
};

}  // namespace gb
