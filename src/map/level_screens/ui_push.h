#pragma once
// The cross-promotion popup after a won level; its close opens the win popup.

#include "ui/forms/form_base.h"

namespace gb {

// TODO: the level-flow screens fill this in.
class UIPush : public FormBase {};

}  // namespace gb
