#pragma once
// The map's prize wheel chooser.

#include "ui/forms/form_base.h"

namespace gb {

// TODO: filled in by its owner (the prize wheel).
class UILuckyWheel : public FormBase {
public:
    // Opens the chooser of the two wheels.
    virtual void Init() {}
};

}  // namespace gb
