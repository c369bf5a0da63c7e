#pragma once
// The booster-bought confirmation of the one-booster shop: the booster's picture and a line of text; OK takes the
// player back to the pre-level popup of the scene for the current level and hides the medium-rectangle advert that
// the one-booster shop showed.

#include <string>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace gb {

class Image;
class Text;
class TweenSet;

class PopupBuyBoosterSuccessful : public Component {
public:
    Ref<Image> Icon;
    Ref<Text> txtPurchaseSuccessful;
    Ref<TweenSet> popup;  // "Open": its show motion, restarted from scale 0

    virtual void Init(SpriteRef picture);
    virtual void _OKClick();
    void SetIcon(SpriteRef picture);
    void SetTextPurchaseSuccessful(const std::string& text);
};

}  // namespace gb
