#pragma once
// Every form that a player can open, by class, with a way to build it on a canvas and open it as a player would
// see it. The every-form test opens each one in every language; a new form joins by a line in form_registry.cpp.

#include <functional>
#include <string>
#include <vector>

namespace gb {

class Object;

struct RegisteredForm {
    std::string name;                   // the form's class, as open_forms reports it
    std::function<void(Object&)> open;  // builds the form on the canvas and opens it with typical content
};

const std::vector<RegisteredForm>& registered_forms();

// The classes of the forms shown now, in the active scene and among kept objects: a form counts from Open until
// it has finished closing. A form's root object carries its class's name.
std::vector<std::string> open_form_classes();

}  // namespace gb
