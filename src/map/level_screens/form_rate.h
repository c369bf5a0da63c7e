#pragma once
// The rating request after a won level; its close opens the win popup.

#include "ui/forms/form_base.h"

namespace gb {

// TODO: the level-flow screens fill this in.
class FormRate : public FormBase {};

}  // namespace gb
