#pragma once
// A number label of the older screens: it finds the text of its own object, and writes counts with a plus for none
// and long numbers grouped by dots.

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class Text;

class Counter : public Component {
public:
    Ref<Text> label;

    // "+" for a count of 0 or less, else the count.
    static std::string GetPlus(int count);
    // A dot before every third character from the right, never at the front: 1234567 becomes 1.234.567.
    static std::string Convertnumber(const std::string& text);

protected:
    void awake() override;
};

// Lifts its element 40 units over half a second, as a score that leaves its place.
class ScoreEventAnimator : public Component {
public:
    static constexpr float kRise = 40;
    static constexpr float kSeconds = 0.5f;
    void Move();
};

}  // namespace gb
