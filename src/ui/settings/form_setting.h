#pragma once
// The settings form.

#include "ui/forms/form_base.h"

namespace gb {

// TODO: settings-panel fills this in.
class FormSetting : public FormBase {};

}  // namespace gb
