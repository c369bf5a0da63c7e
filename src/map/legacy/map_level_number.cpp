#include "map/legacy/map_level_number.h"

#include <string>

#include "platform/core/object.h"
#include "platform/render/renderer.h"
#include "platform/ui/text.h"
#include "ui/tools/core_utils.h"

namespace gb {

int MapLevelNumber::NumberOf(std::string_view parentName) {
    constexpr std::string_view kPrefix = "Level";
    if (!parentName.starts_with(kPrefix)) return 0;
    return CoreUtils::GetInt(parentName.substr(kPrefix.size()));
}

void MapLevelNumber::start() {
    if (auto* renderer = object().get<Renderer>()) {
        // The layer after the default one, as the map's labels are drawn over its pictures.
        const auto& layers = SortingLayers::names();
        if (layers.size() > 1) renderer->sorting_layer = layers[1];
        renderer->order = 1;
    }
    const int number = object().parent() ? NumberOf(object().parent()->name()) : 0;
    if (auto* text = object().get<Text>()) text->set_text(std::to_string(number));
    glm::vec3 at = object().local_position();
    // Ten and above move left; 1 and 11 move back right, so 11 stays and 1 moves right.
    if (number >= 10) at.x -= kNudge;
    if (number == 1 || number == 11) at.x += kNudge;
    object().set_local_position(at);
}

}  // namespace gb
