#pragma once
// The win screen's second panel, with its closed gift box; the win screen keeps it hidden.

#include "platform/core/ref.h"

namespace gb {

class FormPopupWin;
class Object;
class UIGiftBoxWin;

// Built hidden in the win screen's content; its buttons act on the win screen.
Ref<UIGiftBoxWin> add_gift_box_win(Object& content, FormPopupWin& form);

}  // namespace gb
