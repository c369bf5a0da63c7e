/*
 * Turns a level number or name into a path under Levels/, parses the text found there and copies
 * its booster properties into the shared array. A missing resource or a failed parse ends the
 * chain early and leaves the array untouched. The first component to wake is the shared instance
 * until it is destroyed.
 */
#include "map/map_level_data.h"

#include <string>

#include <pugixml.hpp>

#include "platform/content/resources.h"
#include "platform/content/xml_load.h"
#include "ui/tools/core_utils.h"

namespace gb {

void MapLevelData::awake() {
    if (!instance) instance = Ref<MapLevelData>(*this);
}

void MapLevelData::on_destroy() {
    if (instance.get() == this) instance = {};
}

void MapLevelData::LoadDataFromXML(int level) {
    LoadDataFromXMLYourIsland(std::to_string(level));
}

void MapLevelData::LoadDataFromXMLYourIsland(std::string_view name) {
    const std::string resource = "Levels/" + std::string(name);
    if (auto text = Resources::text(resource)) ProcessGameDataFromXML(*text);
}

void MapLevelData::ProcessGameDataFromXML(std::string_view xml) {
    auto doc = parse_xml(xml, "level file");
    if (!doc) return;
    // The search finds properties at any depth, in document order, so the last of several with one
    // name wins.
    for (pugi::xpath_node found : doc->select_nodes("//property")) {
        const pugi::xml_node property = found.node();
        const std::string name = property.attribute("name").as_string();
        // Names count from 1 and the array from 0: BOOST_3 fills index 2.
        for (int n = 1; n <= 4; ++n)
            if (name == "BOOST_" + std::to_string(n))
                Boosters[n - 1] = CoreUtils::GetInt(property.attribute("value").as_string());
    }
}

}  // namespace gb
