// The map opens on the player's world with its ten buttons whole, their stars and the player's marker included,
// between the counters at the top and the bottom bar, on a tablet, an ordinary and a long phone.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "map/button_level.h"
#include "map/level_manager.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

Rect shown(const Object& o) {
    return o.get<RectTransform>()->screen_rect(InterfaceView::current());
}

struct Opening {
    glm::ivec2 size;
    int highest;  // the world of this level opens, revealed before
};

struct MapOpeningView : ScenarioTest, ::testing::WithParamInterface<Opening> {
    MapOpeningView() : ScenarioTest(Options{.size = GetParam().size}) {}

    // What the opening world shows of its levels: each button, its stars when earned, and the marker.
    std::vector<std::pair<std::string, Rect>> level_parts(LevelManager& map, int world) {
        std::vector<std::pair<std::string, Rect>> parts;
        for (int level = (world - 1) * 10 + 1; level <= world * 10; ++level) {
            ButtonLevel* button = map.Button(level - 1);
            if (!button) continue;
            parts.emplace_back("level " + std::to_string(level), shown(button->object()));
            if (const Object* stars = button->object().find_child("Stars"); stars && stars->active_self())
                parts.emplace_back("stars of " + std::to_string(level), shown(*stars));
        }
        if (map.avt) parts.emplace_back("marker", shown(map.avt->object()));
        return parts;
    }
};

TEST_P(MapOpeningView, ShowsTheWorldsButtonsAndStarsClearOfTheBars) {
    const Opening opening = GetParam();
    const int world = (opening.highest - 1) / 10 + 1;
    ok("set KeyShowFirstWorld" + std::to_string(world) + " \"true\"");
    arrive_on_map(opening.highest);
    ASSERT_TRUE(MapController::instance && MapController::instance->levelManager);
    MapController& map = *MapController::instance;
    ASSERT_TRUE(map.UITop && map.uiMapBottom);
    const float top = shown(*map.UITop).max().y, bottom = shown(*map.uiMapBottom).min.y;
    // Through a whole bob of the marker.
    for (int sample = 0; sample < 5; ++sample) {
        for (const auto& [part, rect] : level_parts(*map.levelManager, world)) {
            EXPECT_GE(rect.min.y, top) << part << " under the counters, highest level " << opening.highest;
            EXPECT_LE(rect.max().y, bottom) << part << " under the bottom bar, highest level " << opening.highest;
            EXPECT_GE(rect.min.x, 0) << part;
            EXPECT_LE(rect.max().x, static_cast<float>(opening.size.x)) << part;
        }
        ok("wait 0.5");
    }
}

// The first world, a later one with the marker on its top level, and one with the marker on its lowest row.
INSTANTIATE_TEST_SUITE_P(Shapes, MapOpeningView,
                         ::testing::Values(Opening{{720, 960}, 5}, Opening{{720, 960}, 30}, Opening{{720, 1280}, 5},
                                           Opening{{720, 1280}, 30}, Opening{{720, 1280}, 42}, Opening{{720, 1680}, 5},
                                           Opening{{720, 1680}, 30}),
                         [](const ::testing::TestParamInfo<Opening>& info) {
                             return std::to_string(info.param.size.y) + "_level" + std::to_string(info.param.highest);
                         });

}  // namespace
}  // namespace gb::drive
