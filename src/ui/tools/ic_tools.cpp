/*
 * Makes an object under a parent, from a template or bare, and gives it zero rotation, unit scale
 * and the parent's layer. Without a parent it comes back just as created, so a given pos goes
 * unused.
 */
#include "ui/tools/ic_tools.h"

#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/ui/rect_transform.h"

namespace gb {

namespace {
void place(Object& copy, Object& parent) {
    copy.set_local_rotation(0);
    copy.set_local_scale(1.0f);
    copy.set_layer(parent.layer());
}
}  // namespace

Object& ICTools::AddChild(Object* parent, std::string_view templateName) {
    Object& copy = Templates::instantiate(templateName, parent);
    if (!parent) return copy;
    copy.set_local_position(glm::vec3(0));
    place(copy, *parent);
    return copy;
}

Object& ICTools::AddChild(Object* parent, std::string_view templateName, glm::vec2 pos) {
    Object& copy = Templates::instantiate(templateName, parent);
    if (!parent) return copy;
    place(copy, *parent);
    // An object with a RectTransform takes pos as its anchored position, another as its local one;
    // place() touches neither.
    if (auto* rect = copy.get<RectTransform>())
        rect->set_anchored_position(pos);
    else
        copy.set_local_position(pos);
    return copy;
}

Object& ICTools::AddChild(Object* parent) {
    Object& made = Object::create("NG", parent);
    if (!parent) return made;
    made.set_local_position(glm::vec3(0));
    place(made, *parent);
    return made;
}

}  // namespace gb
