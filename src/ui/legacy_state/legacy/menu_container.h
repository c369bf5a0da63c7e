#pragma once
// The older menu built from data: the resource "Xml/DataMenu" lists items by template name and anchored place
// ("Root/Items/Item" with "name", "x" and "y"); InitMenu reads it when created and places each template
// "Prefabs/Menu/<name>" under its canvas when it starts.

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace gb {

class Button;
class Object;

class Item {
public:
    std::string name;
    float x = 0, y = 0;
};

class MenuContainer {
public:
    // For the whole run; every InitData appends again.
    static inline std::vector<Item> lstItems;
    std::vector<Item> lstPopups;  // never filled

    // Stops at the first item whose place is not a decimal number, after a log line; the items before it stay.
    static void InitData();
};

class InitMenu : public Component {
public:
    Ref<Button> btnPlay, btnLogin;  // not used by the code
    Ref<Object> canvas;

    void InstanceItemMenu();

protected:
    void awake() override;
    void start() override;
};

}  // namespace gb
