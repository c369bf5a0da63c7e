#pragma once
// The lives-bought popup of the map. When the pre-level popup sent the player to buy lives, closing this one takes
// the player back to it.

#include "ui/forms/form_base.h"

namespace gb {

class PopupBuyLivesDone : public FormBase {
public:
    bool isOpenedPopupGameplay = false;

    bool IsOpenedPopupGameplay() const { return isOpenedPopupGameplay; }
    void IsOpenedPopupGameplay(bool value) { isOpenedPopupGameplay = value; }

    void Open() override;
    void Close() override;
};

}  // namespace gb
