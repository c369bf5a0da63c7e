#pragma once
// The booster-bought confirmation: the picture of the booster just bought; its OK button reopens the pre-level
// popup with the new stock.

#include "platform/render/sprite.h"
#include "ui/forms/form_base.h"

namespace gb {

class PopupBuyBoosterSuccessful : public FormBase {
public:
    // TODO: filled in by its owner
    virtual void Init(SpriteRef icon) { (void)icon; }
};

}  // namespace gb
