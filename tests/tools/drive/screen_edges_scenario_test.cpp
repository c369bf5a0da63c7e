// What stands at the screen's edges reads whole on every screen shape: the free tag of the booster that level 12's
// lesson points at, at the foot of the screen, and the island's name plates, upgrade marks and storage badges of
// the buildings at the sides of its opening view.

#include <string>

#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/rect_transform.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

struct Shape {
    glm::ivec2 size;
    const char* name;
};

struct ScreenEdges : ::testing::TestWithParam<Shape> {
    Driver driver{Options{.size = GetParam().size}};
    nlohmann::json ok(std::string_view line) { return expect_ok(driver, line); }

    // The shown element lies on the screen and clear of its edges: a picture whose rim touches the edge reads cut.
    void expect_whole(const Object& element, const std::string& what) {
        constexpr float kClear = 6;  // screen pixels
        const Rect r = element.get<RectTransform>()->screen_rect(InterfaceView::current());
        const glm::vec2 screen(GetParam().size);
        EXPECT_TRUE(r.min.x >= kClear && r.min.y >= kClear && r.max().x <= screen.x - kClear &&
                    r.max().y <= screen.y - kClear)
            << what << " spans " << r.min.x << "," << r.min.y << " to " << r.max().x << "," << r.max().y << " on "
            << GetParam().name;
    }
    void later_player(int levelMax) {
        std::string levels;
        for (int level = 1; level < levelMax; ++level) levels += std::to_string(level) + "-500-2-1,";
        for (const std::string& line :
             {std::string("set LauchedPolicy 1"), std::string("set keyStory 1"), std::string("set RateGame 1"),
              std::string("set YourIslandFirstOpen 1"), "set levelMax " + std::to_string(levelMax),
              "set Level_data_key \"" + levels + "\""})
            ok(line);
    }
};

TEST_P(ScreenEdges, TheLessonsFreeBoosterShowsItsTagWhole) {
    later_player(12);
    ok("level 12");
    ok("until state Playing 25");
    ok("wait 2");
    Ref<Object> tag = Object::find("Infinity");
    ASSERT_TRUE(tag) << "the lesson's booster is free";
    expect_whole(*tag, "the free tag");
}

TEST_P(ScreenEdges, TheIslandsSideBuildingsShowTheirLabelsWhole) {
    later_player(45);
    for (const char* line :
         {"set KeyShowFirstWorld5 \"true\"", "set YourIslandAddressableFirstLoaded 1", "set TutorialInslandTalk 1",
          "set TutorialUpgradeLightHouse 1", "set TutorialGetBenefitLightHouse 1", "set totalStarInGame 3000",
          "set LightHouseLevel 1", "launch", "wait 8.2", "tap MenuControl/play", "until scene MapNew 10", "wait 3"})
        ok(line);
    for (int i = 0; i < 8 && !can_tap(driver, "UIMapBottom/island"); ++i) {
        const auto screen = ok("screen");
        for (const auto& b : screen["buttons"])
            if (const std::string name = b["name"]; name.ends_with("/close") && !name.starts_with("Map")) {
                ok("tap " + name);
                break;
            }
        ok("wait 0.8");
    }
    ok("tap UIMapBottom/island");
    ok("until scene YourIsland 10");
    ok("wait 2");
    int checked = 0;
    for (const char* building : {"Castle", "Forest", "Goldmine", "Lighthouse", "Playground"}) {
        Ref<Object> group = Object::find(std::string(building) + "Interface");
        ASSERT_TRUE(group) << building;
        for (const char* part : {"Locked/Plate", "Unlocked/Plate", "Unlocked/Upgrade", "Unlocked/Storages"})
            if (Object* shown = group->find_child(part); shown && shown->active_in_hierarchy()) {
                expect_whole(*shown, std::string(building) + " " + part);
                ++checked;
            }
    }
    EXPECT_GE(checked, 6) << "the five plates and the lighthouse's storages";
    EXPECT_TRUE(driver.all_ok());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenEdges,
                         ::testing::Values(Shape{{720, 960}, "3x4"}, Shape{{720, 1280}, "9x16"},
                                           Shape{{720, 1680}, "9x21"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gb::drive
