#pragma once
// The daily claim of the coin subscription.

#include <string>

#include "ui/forms/form_base.h"

namespace gb {

class FormSubIAP : public FormBase {
public:
    // Opens with the days-left text ("Done" on the last day) and the coins text.
    // TODO: shop fills this in.
    virtual void Open(std::string daysLeft, std::string coins) { (void)daysLeft, (void)coins; }
    using FormBase::Open;
};

}  // namespace gb
