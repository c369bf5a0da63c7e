#pragma once
// The policy notice of the first run, with links to the terms of use and the privacy policy (settings
// "links.terms" and "links.privacy").

#include "ui/forms/form_base.h"

namespace gb {

class FormPolicy : public FormBase {
public:
    void ClickUrlTerms();
    void ClickUrlPolicy();
};

}  // namespace gb
