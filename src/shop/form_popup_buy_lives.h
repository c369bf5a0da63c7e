#pragma once
// The map's buy-lives popup.

#include "ui/forms/form_base.h"

namespace gb {

// TODO: shop fills this in.
class FormPopupBuyLives : public FormBase {};

}  // namespace gb
