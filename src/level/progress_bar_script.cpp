/*
 * Keeps the score bar's fill in the slider itself, with no separate count. start takes the
 * slider's initial value as the full width, and the other methods measure against it, so the
 * slider must stand at full before start runs.
 */
#include "level/progress_bar_script.h"

#include <cmath>

#include "level/level_data.h"
#include "level/ui_top_bar.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace gb {

void ProgressBarScript::start() {
    Instance = *this;
    if (!slider) slider = get<Slider>() ? Ref<Slider>(*get<Slider>()) : Ref<Slider>();
    // Must come before UpdateDisplay(0), which overwrites the value read here.
    if (slider) maxWidth = slider->value();
    UpdateDisplay(0);
    PrepareStars();
}

float ProgressBarScript::Value() const {
    return slider ? slider->value() : 0;
}

// x is a share of the full width; above 1 it is capped at full.
void ProgressBarScript::UpdateDisplay(float x) {
    float value = maxWidth * x;
    if (maxWidth <= value) value = maxWidth;
    if (slider) slider->set_value(value);
}

void ProgressBarScript::AddValue(float x) {
    // Turns the value back into a share first: at width 200 and value 50, adding 0.1 gives 0.35,
    // so 70.
    UpdateDisplay(Value() * 100 / maxWidth / 100 + x);
}

// Not a plain query: a full bar is emptied by the call that reports it.
bool ProgressBarScript::IsFull() {
    if (Value() < maxWidth) return false;
    UpdateDisplay(0);
    return true;
}

void ProgressBarScript::PrepareStars() {
    if (!myParent) return;
    const auto* rect = get<RectTransform>();
    myParent->SetLocalPosition(rect ? rect->size().x : 0);
}

int ProgressBarScript::GetPercentBarWithScore(int score) const {
    if (threeStarScore <= 0) return 0;
    const float percent = static_cast<float>(score) * 100.0f / static_cast<float>(threeStarScore);
    // With three stars at 1000, a score of 125 is 12.5 and gives 12, while 375 is 37.5 and gives
    // 38.
    return static_cast<int>(std::nearbyint(percent));  // the default rounding mode rounds half to even
}

void ProgressBarScript::SetPositionStar() {
    threeStarScore = LevelData::star3();
    twoStarScore = LevelData::star2();
    oneStarScore = LevelData::star1();
    const std::array<std::pair<RectTransform*, int>, 3> marks{
        {{star1.get(), oneStarScore}, {star2.get(), twoStarScore}, {star3.get(), threeStarScore}}};
    for (auto [mark, threshold] : marks) {
        if (!mark) continue;
        glm::vec2 at = mark->anchored_position();
        // Added to the current position, so a second call would shift the marks again.
        at.x += static_cast<float>(GetPosStar(GetPercentBarWithScore(threshold)));
        mark->set_anchored_position(at);
    }
}

}  // namespace gb
