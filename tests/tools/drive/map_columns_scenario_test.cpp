// The map's two columns of buttons stand over the sea on either side of the levels, on every screen shape: no button
// of theirs, nor its name under it, reaches across a level of the world shown or the player's marker, wherever the
// map is scrolled.

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/interface.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

struct Shape {
    glm::ivec2 size;
    int levelMax;
};

struct Placed {
    std::string name;
    Rect rect;
};

Object* find(std::string_view path) {
    for (Object* root : Scenes::active().roots())
        if (Object* found = root->name() == "Canvas" ? root->find_child(path) : nullptr) return found;
    return nullptr;
}

// A column's shown buttons, each as far as its name under it reaches.
std::vector<Placed> column_buttons(const View& view) {
    std::vector<Placed> out;
    for (const char* column : {"Interface/Side", "Interface/DailySide"}) {
        Object* holder = find(column);
        if (!holder) continue;
        for (Button* button : holder->get_all_in_children<Button>()) {
            Rect rect = button->get<RectTransform>()->screen_rect(view);
            for (Text* label : button->object().get_all_in_children<Text>()) {
                if (label->text().empty()) continue;
                const Rect box = label->rect_transform().screen_rect(view);
                const glm::vec2 lo = glm::min(rect.min, box.min), hi = glm::max(rect.max(), box.max());
                rect = {lo, hi - lo};
            }
            out.push_back({button->role, rect});
        }
    }
    return out;
}

struct MapColumns : ScenarioTest, ::testing::WithParamInterface<Shape> {
    MapColumns() : ScenarioTest(Options{.size = GetParam().size}) {}
};

TEST_P(MapColumns, KeepClearOfTheLevelsAndThePlayer) {
    const int levelMax = GetParam().levelMax;
    arrive_on_map(levelMax);
    ok("wait 3");
    close_arrival_popups();
    Interface::layout();
    const View view = InterfaceView::current();
    const auto columns = column_buttons(view);
    ASSERT_GE(columns.size(), 4u);
    std::vector<Placed> map;
    const int first = (levelMax - 1) / 10 * 10 + 1;
    for (int level = first; level < first + 10; ++level) {
        Object* node = find(fmt::format("Levels/Viewport/Content/World{}/{}", (level - 1) / 10 + 1, level));
        ASSERT_NE(node, nullptr) << level;
        map.push_back({fmt::format("level {}", level), node->get<RectTransform>()->screen_rect(view)});
    }
    for (RectTransform* rect : find("Levels/Viewport/Content")->get_all_in_children<RectTransform>())
        if (rect->object().name() == "Avatar") map.push_back({"the player", rect->screen_rect(view)});
    ASSERT_EQ(map.size(), 11u);
    // Across: the map scrolls up and down only, so a column that keeps clear sideways keeps clear at every scroll.
    for (const Placed& button : columns)
        for (const Placed& spot : map) {
            const bool across = button.rect.min.x < spot.rect.max().x && spot.rect.min.x < button.rect.max().x;
            EXPECT_FALSE(across) << button.name << " [" << button.rect.min.x << ", " << button.rect.max().x
                                 << "] reaches across " << spot.name << " [" << spot.rect.min.x << ", "
                                 << spot.rect.max().x << "]";
        }
    EXPECT_TRUE(driver.all_ok());
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapColumns,
                         ::testing::Values(Shape{{720, 960}, 2}, Shape{{720, 1280}, 2}, Shape{{720, 1680}, 2},
                                           Shape{{720, 1280}, 30}),
                         [](const auto& info) {
                             return fmt::format("{}x{}_level{}", info.param.size.x, info.param.size.y,
                                                info.param.levelMax);
                         });

}  // namespace
}  // namespace gb::drive
