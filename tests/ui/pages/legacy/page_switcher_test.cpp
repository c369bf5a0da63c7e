// The page switcher as the menu and level scenes use it: which panels a page shows, what the back stack keeps,
// the pages that hold it, and panels that move by their own clips while the game is paused.

#include <gmock/gmock.h>

#include "data/variable_system.h"
#include "platform/anim/animation_clip.h"
#include "platform/prefs/prefs.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "ui/pages/legacy/c_panel.h"
#include "ui/pages/legacy/popupcontroller.h"

namespace gb {
namespace {

// Six panels under one root, with only Hud showing, and a switcher that knows a page for each of
// them. The switcher starts on "default", so that is the first page to go on the back stack.
struct Pages : EngineFixture {
    Object& root = Object::create("Pages");
    popupcontroller* pages = nullptr;

    Pages() {
        // KeepPop is static and would carry a hold from one test into the next, so it is cleared
        // both before and after.
        VariableSystem::KeepPop = false;
        Prefs::erase_all();
        // The root stays inactive until the panels and the page list are in place, so that the
        // switcher does not start with an empty list.
        root.set_active(false);
        for (const char* name : {"Hud", "Shop", "NoCoin", "Wheel", "Special", "GoldSub"}) {
            Object& panel = Object::create(name, &root);
            panel.add<CPanel>();
            panel.set_active(std::string(name) == "Hud");
        }
        pages = &root.add<popupcontroller>();
        // A "?" before a panel's name means that the page leaves this panel as it finds it, shown
        // or hidden. Panels that a page does not name are hidden.
        pages->pages = {{"default", {"Hud"}},      {"Shop", {"?Hud", "Shop"}},   {"NoCoin", {"NoCoin"}},
                        {"LuckyWheel", {"Wheel"}}, {"SpecialPack", {"Special"}}, {"GoldSub", {"GoldSub"}}};
        root.set_active(true);
        frame();
    }
    ~Pages() override { VariableSystem::KeepPop = false; }

    // Lists the panels in the order they were created, not in the order they were shown.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (Object* child : root.children())
            if (child->active_self()) names.push_back(child->name());
        return names;
    }
};

TEST_F(Pages, APageShowsItsPanelsAndLeavesTheKeptOnesAlone) {
    pages->ShowPage("Shop");
    EXPECT_THAT(shown(), ::testing::ElementsAre("Hud", "Shop"));
    pages->ShowPage("NoCoin");
    EXPECT_THAT(shown(), ::testing::ElementsAre("NoCoin"));
    pages->ShowPage("Shop");  // "?Hud": stays hidden as it was
    EXPECT_THAT(shown(), ::testing::ElementsAre("Shop"));
}

// The first Shop pushes "default", the second pushes nothing, and NoCoin pushes "Shop". Leaving
// NoCoin for LuckyWheel pushes nothing, so going back from the wheel leads straight to the shop.
TEST_F(Pages, TheStackSkipsTheNoCoinPageAndTheCurrentPageIsNotPushedAgain) {
    pages->ShowPage("Shop");
    pages->ShowPage("Shop");
    pages->ShowPage("NoCoin");
    pages->ShowPage("LuckyWheel");
    EXPECT_THAT(pages->stackPage, ::testing::ElementsAre("default", "Shop"));
    pages->PreviousPage();
    EXPECT_EQ(pages->currentPage, "Shop");
    pages->PreviousPage();
    EXPECT_EQ(pages->currentPage, "default");
    EXPECT_THAT(shown(), ::testing::ElementsAre("Hud"));
}

// LuckyWheel is a page that holds: the request for Shop is dropped, not kept for later, so going
// back leads to "default".
TEST_F(Pages, AHoldingPageIgnoresOtherPagesUntilBack) {
    pages->ShowPage("LuckyWheel");
    pages->ShowPage("Shop");
    EXPECT_EQ(pages->currentPage, "LuckyWheel");
    pages->PreviousPage();
    pages->PreviousPage();  // an empty stack: only lets go
    EXPECT_FALSE(VariableSystem::KeepPop);
    EXPECT_EQ(pages->currentPage, "default");
}

TEST_F(Pages, TheSpecialPackTurnsIntoTheSubscriptionInTheMenuOnceAllThreeAreBought) {
    Scenes::add("menu", [](Scene&) {});
    Scenes::load("menu");
    frame();
    pages = nullptr;  // the old scene is gone; build again in the menu
    Object& again = Object::create("Pages");
    // As in the fixture, the panels and pages are set up before the object becomes active.
    again.set_active(false);
    for (const char* name : {"Hud", "Special", "GoldSub"}) Object::create(name, &again).add<CPanel>();
    auto& menu_pages = again.add<popupcontroller>();
    menu_pages.pages = {{"default", {"Hud"}}, {"SpecialPack", {"Special"}}, {"GoldSub", {"GoldSub"}}};
    again.set_active(true);
    // The switch needs both the menu as the active scene and all three of these marks.
    for (const char* key : {"special_0", "special_1", "special_2"}) Prefs::set_int(key, 1);
    menu_pages.ShowPage("SpecialPack");
    EXPECT_EQ(menu_pages.currentPage, "GoldSub");
}

TEST_F(Pages, APanelPlaysItsClipsWhileTheGameIsPaused) {
    CPanel& shop = *root.find_child("Shop")->get<CPanel>();
    auto grow = std::make_shared<AnimationClip>();
    grow->length = 0.5f;
    // The scale grows from 0 to 1 over half a second, so it is 0.5 at a quarter of a second; the
    // other clip runs the same way back.
    grow->track("", ClipProperty::Scale, {{0, glm::vec4(0)}, {0.5f, glm::vec4(1, 1, 0, 0)}});
    auto shrink = std::make_shared<AnimationClip>();
    shrink->length = 0.5f;
    shrink->track("", ClipProperty::Scale, {{0, glm::vec4(1, 1, 0, 0)}, {0.5f, glm::vec4(0)}});
    shop.clips = {{"grow", grow}, {"shrink", shrink}};
    shop.show = "grow";
    shop.hide = "shrink";
    // With the time scale at 0, the clips can only advance if they run on unscaled time.
    Time::scale = 0;
    pages->ShowPage("Shop");
    // The count goes up as soon as the page is shown and returns to 0 when the clip has ended.
    EXPECT_EQ(CPanel::uiAnimation, 1);
    run(0.25f);
    EXPECT_NEAR(shop.object().local_scale().x, 0.5f, 0.05f);
    // Together with the first quarter this makes 0.55 seconds, just past the clip's end, so the
    // scale must rest at exactly 1.
    run(0.3f);
    EXPECT_EQ(shop.object().local_scale().x, 1);
    EXPECT_EQ(CPanel::uiAnimation, 0);
    pages->PreviousPage();
    run(0.25f);
    EXPECT_TRUE(shop.object().active_self());  // hiding: up until its clip ends
    run(0.3f);
    EXPECT_FALSE(shop.object().active_self());
    pages->ShowPage("Shop");  // a second showing moves again from the start
    EXPECT_EQ(CPanel::uiAnimation, 1);
    run(0.25f);
    EXPECT_NEAR(shop.object().local_scale().x, 0.5f, 0.05f);
    // The scale is a static value, so normal speed is put back by hand.
    Time::scale = 1;
}

}  // namespace
}  // namespace gb
