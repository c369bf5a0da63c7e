#pragma once
// The 30-day login calendar.

#include "ui/forms/form_base.h"

namespace gb {

class FormDailyReward : public FormBase {
public:
    // Opens the calendar when the content manager allows it today.
    // TODO: daily rewards fills this in.
    virtual void Init() {}
};

}  // namespace gb
