#pragma once
// A panel of the map that plays its "Open" and "Close" tweens when its buttons ask, and nothing else.

#include "ui/forms/form_base.h"

namespace gb {

class TweenSet;

class MapTabBottom : public FormBase {
public:
    Ref<TweenSet> popup;  // its own when the scene sets none

    void Open() override;
    void Close() override;

protected:
    void awake() override;
};

}  // namespace gb
