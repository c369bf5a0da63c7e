#pragma once
// The recruit-friends screen.

#include "ui/forms/form_base.h"

namespace gb {

// TODO: social fills this in.
class UIShareLink : public FormBase {};

}  // namespace gb
