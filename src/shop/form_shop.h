#pragma once
// The coin shop, once on the map and once in a level: the hub grants its items through it.

#include "ui/forms/form_base.h"

namespace gb {

class FormShop : public FormBase {
public:
    // Grants a coin-shop item after its purchase.
    // TODO: the coin shop fills this in.
    virtual void PurchaseSuccess(int id) { (void)id; }
    // Grants the free-user pack (13) or the spend pack (14).
    // TODO: the coin shop fills this in.
    virtual void PurchasePackUser(int id) { (void)id; }
    // Hides the shop's purchase cover after a failure.
    // TODO: the coin shop fills this in.
    virtual void PurchaseFailed() {}
    // Shows or hides the shop's purchase cover; the packs show it while their purchase runs.
    // TODO: filled in by its owner
    virtual void SetLoading(bool active) { (void)active; }
};

}  // namespace gb
