#pragma once
// Finds a direct child of its object by exact name.

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class HandlerObject : public Component {
public:
    // The first direct child of that name, or nullptr.
    Object* FindChildByName(std::string_view name) const {
        for (Object* child : object().children())
            if (child->name() == name) return child;
        return nullptr;
    }
};

}  // namespace gb
