#pragma once
// The pack bundle of the map.

#include "ui/forms/form_base.h"

namespace gb {

// TODO: shop fills this in.
class FormAllPack : public FormBase {};

}  // namespace gb
