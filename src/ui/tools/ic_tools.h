#pragma once
// Child objects made from templates (named builders), placed at the parent's origin with its layer.

#include <string_view>

#include <glm/vec2.hpp>

#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/ui/rect_transform.h"

namespace gb {

class ICTools {
public:
    // A copy of the template under parent, with the copy's anchored layout position set to pos.
    // TODO: the services branch fills this in.
    static Object& AddChild(Object* parent, std::string_view templateName, glm::vec2 pos) {
        Object& copy = Templates::instantiate(templateName, parent);
        if (parent) copy.set_layer(parent->layer());
        if (auto* rect = copy.get<RectTransform>(); rect && parent) rect->set_anchored_position(pos);
        return copy;
    }
};

}  // namespace gb
