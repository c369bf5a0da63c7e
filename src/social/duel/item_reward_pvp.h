#pragma once
// One reward slot of the duel result: lit and numbered when the duel was won, greyed and crossed out when lost.

#include <string>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace gb {

class Image;
class Text;

class ItemRewardPVP : public Component {
public:
    Ref<Image> iconItem;
    SpriteRef sprOn, sprOff;
    Ref<Object> X;  // the cross over a reward that was not won
    Ref<Text> txtNumber;
    bool unlimitTime = false;  // the slot shows a duration
    bool isActive = false;     // won

    virtual void Init(int number, bool isYouWin);
    virtual void Close();
    void SetIcon();
    void SetX();
    void SetNumber(int number);
    static std::string ShowRewardTime(int minutes);
};

}  // namespace gb
