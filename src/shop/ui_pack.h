#pragma once
// The map's timed pack offer and the spend-pack offer, as the arrival tests them.

#include "ui/forms/form_base.h"

namespace gb {

// TODO: shop fills this in.
class UIPack : public FormBase {};

class FormPackSpecial : public FormBase {
public:
    // Opens the spend-pack offer when one is due today.
    // TODO: shop fills this in.
    virtual void Init() {}
};

}  // namespace gb
