#pragma once
// The score bar of a top bar: a slider filled by score / the third star's score, with three star marks placed
// along it at their thresholds. The bar that started last is Instance. Lengths are canvas units.

#include <array>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class RectTransform;
class Slider;
class UITopBar;

class ProgressBarScript : public Component {
public:
    static inline Ref<ProgressBarScript> Instance;
    Ref<UITopBar> myParent;  // the top bar that owns the bar
    int barSize = 0;         // the bar's length
    Ref<RectTransform> star1, star2, star3;
    Ref<Slider> slider;
    float maxWidth = 1;  // the slider value taken as full
    int threeStarScore = 0, twoStarScore = 0, oneStarScore = 0;

    // Fraction x of the full bar; full from 1 on.
    void UpdateDisplay(float x);
    void AddValue(float x);
    // A full bar empties and answers true.
    bool IsFull();
    void ResetBar() { UpdateDisplay(0); }
    void PrepareStars();
    void SetPositionStar();
    // The threshold's place in percent of the bar, rounded half to even.
    int GetPercentBarWithScore(int score) const;
    int GetPosStar(int percent) const { return percent * barSize / 100; }

protected:
    void start() override;

private:
    float Value() const;
};

}  // namespace gb
