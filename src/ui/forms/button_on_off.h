#pragma once
// A button with a chosen and an unchosen face, as the prize wheel marks which wheel is selected.

#include "platform/core/component.h"

namespace gb {

class Object;

class ButtonOnOff : public Component {
public:
    Ref<Object> iconSelect, iconNotSelect;  // either may be missing

    virtual void SetOn();
    virtual void SetOff();

private:
    void show(bool selected);
};

}  // namespace gb
