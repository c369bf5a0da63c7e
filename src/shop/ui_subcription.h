#pragma once
// The VIP weekly offer.

#include "ui/forms/form_base.h"

namespace gb {

class UISubcription : public FormBase {
public:
    // TODO: shop fills this in.
    virtual void Init() {}
};

}  // namespace gb
