#pragma once
// The win popup: stars, score and the way on.

#include "ui/forms/form_base.h"

namespace gb {

// TODO: the level-screens branch fills this in.
class FormPopupWin : public FormBase {};

}  // namespace gb
