#pragma once
// A scene component with empty creation and per-frame steps: placing it has no effect.

#include "platform/core/component.h"

namespace gb {

class VariablesShow : public Component {
protected:
    void start() override {}
    void update() override {}
};

}  // namespace gb
