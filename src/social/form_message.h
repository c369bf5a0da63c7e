#pragma once
// The heart-requests screen and the badge of its button.

#include "ui/forms/form_base.h"

namespace gb {

class FormMessage : public FormBase {
public:
    // TODO: social fills this in.
    static inline bool isHaveRequest = false;
};

class ButtonMessages : public Component {
public:
    // TODO: social fills this in.
    void Init(bool state) { (void)state; }
};

}  // namespace gb
