#pragma once
// Leftovers of the older scenes that no scene places: components that do nothing, the old tile-map header, the
// delete-everything menu option and the editor's field notes.

#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace gb {

class Object;

class SelectLevels : public Component {};
class Slot : public Component {
public:
    std::string id;
};
class ParticleGeneral : public Component {};
class ServerInterface : public Component {};
class DragonScript : public Component {
public:
    Ref<Object> effect;
};
class CheckRate : public Component {};
class SkinShop : public Component {};

// The older tile-map header.
struct map {
    std::string version, orientation, width, height, tilewidth, tileheight;
};

class MenuItems {
public:
    // Deletes every saved preference.
    static void NewMenuOption();
};

enum class InformationType { Error = 0, Info = 1, None = 2, Warning = 3 };

// A note for the scene editor on a field; it keeps nothing.
struct InformationAttribute {
    InformationAttribute(std::string_view /*message*/, InformationType /*type*/, bool /*messageAfterProperty*/) {}
};

}  // namespace gb
