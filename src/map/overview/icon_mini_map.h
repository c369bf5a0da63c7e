#pragma once
// An overview entry's picture and level range; from the eleventh world on the picture may be replaced by a
// downloaded one.

#include "platform/core/component.h"

namespace gb {

class Image;
class Text;

class IconMiniMap : public Component {
public:
    int idIconMap = 0;  // 1-based, into the downloaded overview pictures
    Ref<Text> txtLevel;
    Ref<Image> myImage;

    virtual void SetIconMap();
    // "Lv: 1-10".
    virtual void SetTextLevel(int minLevel, int maxLevel);
};

}  // namespace gb
