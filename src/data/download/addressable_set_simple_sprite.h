#pragma once
// Puts one downloaded picture on the interface image or the world sprite of its own object: once on its first
// active frame, or on every enable with onEnbale. A load that yields nothing keeps the picture shown before.

#include "data/download/content_reference.h"
#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace gb {

class Image;
class SpriteRenderer;

class AddressableSetSimpleSprite : public Component {
public:
    bool isCanvas = false;         // the target is an interface image, else a world sprite
    bool isSetNativeSize = false;  // an interface image takes the picture's own size
    bool onEnbale = false;
    ContentReference assetReference;
    SpriteRef assetLoaded;  // the picture last received

protected:
    void awake() override;
    void on_enable() override;
    void start() override;

private:
    void Load();
    Routine IELoad();
    Routine LoadTask();
    void Apply();

    Ref<Image> myImage;
    Ref<SpriteRenderer> mySpriteRenderer;
};

}  // namespace gb
