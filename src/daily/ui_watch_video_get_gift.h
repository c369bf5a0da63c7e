#pragma once
// The daily watch-video gifts popup, opened from the map's left column.

#include "ui/forms/form_base.h"

namespace gb {

class UIWatchVideoGetGift : public FormBase {
public:
    // TODO: filled in by its owner
    virtual void Init() {}
};

}  // namespace gb
