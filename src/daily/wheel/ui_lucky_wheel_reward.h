#pragma once
// The small popup that shows a wheel's prize for 2.5 seconds.

#include <string>

#include "platform/core/component.h"

namespace gb {

class Image;
class Text;
class TweenSet;

class UILuckyWheelReward : public Component {
public:
    Ref<TweenSet> popup;  // "Open"
    Ref<Image> iconReward;
    Ref<Text> txtNumberReward;
    const char* sound = nullptr;

    virtual void Init(const char* icon, const std::string& number);
    virtual void SecondsPlay();
    void Open();
    virtual void Close();
    bool IsOpen() const;
};

}  // namespace gb
