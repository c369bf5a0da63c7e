/*
 * Reads the menu items from XML into a list shared by the whole run, then places one template for
 * each. InitMenu reads in awake and places in start, so the list is filled before it is walked.
 */
#include "ui/legacy_state/legacy/menu_container.h"

#include <optional>

#include "platform/base/log.h"
#include "platform/content/xml_load.h"
#include "platform/core/object.h"
#include "platform/system/culture.h"
#include "ui/tools/ic_tools.h"

namespace gb {

namespace {
constexpr const char* kMenuData = "Xml/DataMenu";
constexpr const char* kTemplates = "Prefabs/Menu/";
}  // namespace

void MenuContainer::InitData() {
    auto doc = load_xml(kMenuData);
    // Without the resource the list stays as it was and no item is added.
    if (!doc) return;
    for (const pugi::xpath_node& found : doc->select_nodes("/Root/Items/Item")) {
        const pugi::xml_node node = found.node();
        const std::optional<float> x = culture::parse_float(node.child("x").text().get());
        const std::optional<float> y = culture::parse_float(node.child("y").text().get());
        // 0 is a valid place, so the test is whether a number was parsed, not its value.
        if (!x || !y) {
            log::error("{}: the x or y of item {} is not a decimal number", kMenuData, node.child("name").text().get());
            return;
        }
        lstItems.push_back({node.child("name").text().get(), *x, *y});
    }
}

void InitMenu::awake() {
    MenuContainer::InitData();
}

void InitMenu::start() {
    InstanceItemMenu();
}

void InitMenu::InstanceItemMenu() {
    for (const Item& item : MenuContainer::lstItems) {
        log::debug("Item y: {}", item.y);
        ICTools::AddChild(canvas.get(), std::string(kTemplates) + item.name, {item.x, item.y});
    }
}

}  // namespace gb
