#pragma once
// The lives-bought popup.

#include "ui/forms/form_base.h"

namespace gb {

class PopupBuyLivesDone : public FormBase {
public:
    // TODO: shop fills this in: closing reopens the pre-level popup when set.
    bool isOpenedPopupGameplay = false;
};

}  // namespace gb
