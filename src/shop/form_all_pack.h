#pragma once
// The pack bundle of the map.

#include "ui/forms/form_base.h"

namespace gb {

// TODO: shop fills this in.
class FormAllPack : public FormBase {
public:
    // Grants a pack (10 to 14) after its purchase.
    // TODO: shop fills this in.
    virtual void PurchaseSuccess(int id) { (void)id; }
};

}  // namespace gb
