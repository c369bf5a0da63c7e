#pragma once
// The heart-requests screen and the badge of its button.

#include "ui/forms/form_base.h"

namespace gb {

class FormMessage : public FormBase {
public:
    // TODO: the social branch fills this in.
    static inline bool isHaveRequest = false;
};

class ButtonMessages : public Component {
public:
    // TODO: the social branch fills this in.
    void Init(bool state) { (void)state; }
};

}  // namespace gb
