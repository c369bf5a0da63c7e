#pragma once
// The not-enough-coins popup, and the screen that opened it ("pregameover", "boostershop"); closing it without going
// to the shop sends the player back there.

#include <string>

#include "ui/forms/form_base.h"

namespace gb {

class FormPopupNoCoin : public FormBase {
public:
    // TODO: filled in by its owner (the shop).
    std::string strPopupOpen = "default";
};

}  // namespace gb
