#pragma once
// The map's timed pack offer and the spend-pack offer, as the arrival and the win sequence test them.

#include "data/pack.h"
#include "ui/forms/form_base.h"

namespace gb {

class UIPack : public FormBase {
public:
    // TODO: shop fills these in.
    void Init(PACK type, int time) { (void)type, (void)time; }
    void ResetCountDownTimePack() {}
    // Grants the pack on show after its purchase.
    // TODO: the timed packs fill this in.
    virtual void BuySuccessful() {}
};

class FormPackSpecial : public FormBase {
public:
    // Opens the spend-pack offer when one is due today; false when it opened none.
    // TODO: shop fills this in.
    virtual bool Init() { return false; }
    // Grants the offer's pack (13 or 14) after its purchase.
    // TODO: the spend packs fill this in.
    virtual void PurchaseSuccessful(int id) { (void)id; }
};

}  // namespace gb
