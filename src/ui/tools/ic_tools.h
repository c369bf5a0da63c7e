#pragma once
// Child objects made from templates (named builders), placed at the parent's origin with its layer.

#include <string_view>

#include <glm/vec2.hpp>

namespace gb {

class Object;

class ICTools {
public:
    // A copy of the template under parent at local (0, 0, 0), unturned, scale 1, on the parent's layer. Without a
    // parent the copy is made at the scene's root and left as the template made it.
    static Object& AddChild(Object* parent, std::string_view templateName);
    // The same, with the copy's anchored layout position set to pos instead.
    static Object& AddChild(Object* parent, std::string_view templateName, glm::vec2 pos);
    // A new empty child named "NG".
    static Object& AddChild(Object* parent);
};

}  // namespace gb
