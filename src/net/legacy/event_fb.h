#pragma once
// Lets a scene object log an analytics event by name, through the player state's event helper. No scene uses it.

#include <string_view>

#include "data/variable_system.h"
#include "platform/core/component.h"

namespace gb {

class EventFB : public Component {
public:
    void LogEvent(std::string_view name) { VariableSystem::LogEventString(name); }
};

}  // namespace gb
