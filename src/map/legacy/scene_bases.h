#pragma once
// The older bases of scene objects: one with empty steps, and a button that only remembers whether it is open.

#include "platform/core/component.h"

namespace gb {

class Image;

class BaseSceneObject : public Component {
protected:
    void start() override {}
    void update() override {}
};

class ButtonBase : public BaseSceneObject {
public:
    bool isOpen = false;
    Ref<Image> imgBtn;

    virtual void Open() { isOpen = true; }
    virtual void Close() { isOpen = false; }
};

}  // namespace gb
