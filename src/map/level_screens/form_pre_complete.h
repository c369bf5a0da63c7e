#pragma once
// The level-complete transition after a win, which leads on to the choice of post-win popup.

#include "ui/forms/form_base.h"

namespace gb {

// TODO: filled in by its owner.
class FormPreComplete : public FormBase {};

}  // namespace gb
