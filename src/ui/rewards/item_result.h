#pragma once
// One reward row of the popup, for one kind of reward: hidden until its line is revealed, then popped in by its
// tween set's "Open" with the line's text.

#include <string>

#include "data/boost_type.h"
#include "platform/core/component.h"

namespace gb {

class Text;
class TweenSet;

class ItemResult : public Component {
public:
    static constexpr const char* kPopIn = "Open";

    BoostType type = BoostType::None;
    Ref<Text> txtNumber;
    Ref<TweenSet> myAnim;

    BoostType Type() const { return type; }

    // Shows the row with the text and pops it in.
    virtual void Init(std::string text);
    virtual void Close();
    void Open();
    void SetTextNumber(std::string text);
    void ResetAnim();
};

}  // namespace gb
