// The game fitted to the screen's shape from its start: the run keeps its popup motion sets across scenes, and
// the map's forms open with the set of the screen's class.

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "tools/drive/scenario.h"
#include "ui/screen/popup_fitters.h"

namespace gb::drive {
namespace {

struct ScreenFitScenario : ScenarioTest {
    explicit ScreenFitScenario(glm::ivec2 size) : ScenarioTest(Options{.size = size}) {}

    // From a later player's launch to the map's settings, open.
    const Animator* settings_motion() {
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("launch");
        EXPECT_TRUE(AnimatorManager::current);  // made at launch, before the menu
        ok("wait 8.5");
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
        ok("wait 4");
        if (can_tap("FormPopupPlay/close")) ok("tap FormPopupPlay/close");
        EXPECT_TRUE(wait_for("Map/settings", 3));
        ok("tap Map/settings");
        ok("until form FormSetting 3");
        ok("wait 1");
        const Ref<Object> form = Object::find("FormSetting");
        const Object* panel = form ? form->find_child("Panel") : nullptr;
        return panel ? panel->get<Animator>() : nullptr;
    }
};

struct OnATablet : ScreenFitScenario {
    OnATablet() : ScreenFitScenario({720, 960}) {}
};
struct OnALongPhone : ScreenFitScenario {
    OnALongPhone() : ScreenFitScenario({720, 1680}) {}
};

TEST_F(OnATablet, TheMapsSettingsOpenWithTheSmallSet) {
    const Animator* motion = settings_motion();
    ASSERT_NE(motion, nullptr);
    ASSERT_TRUE(AnimatorManager::current);  // still the run's, after the change of scene
    EXPECT_EQ(motion->controller(), AnimatorManager::current->PopupSmall.get());
    EXPECT_EQ(motion->current_state().name, "Show");
    EXPECT_TRUE(can_tap("FormSetting/close"));
}

TEST_F(OnALongPhone, TheMapsSettingsOpenWithTheLargeSet) {
    const Animator* motion = settings_motion();
    ASSERT_NE(motion, nullptr);
    ASSERT_TRUE(AnimatorManager::current);
    EXPECT_EQ(motion->controller(), AnimatorManager::current->PopupLarge.get());
    EXPECT_TRUE(can_tap("FormSetting/close"));
}

}  // namespace
}  // namespace gb::drive
