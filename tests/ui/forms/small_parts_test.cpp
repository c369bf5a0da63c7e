// The small pieces beside the form base: the tab strip over its panels, the two-face button and the offline popup.

#include <gmock/gmock.h>

#include "form_fixture.h"
#include "platform/ui/text.h"
#include "ui/forms/button_on_off.h"
#include "ui/forms/form_registry.h"
#include "ui/forms/legacy/tabs_controller.h"
#include "ui/forms/ui_internet_disconnect.h"
#include "ui/forms/views/internet_disconnect_view.h"
#include "ui/kit/elements.h"
#include "ui/kit/panels.h"

namespace gb {
namespace {

struct Tabs : FormFixture {
    Object& strip = kit::tabs(canvas, {.name = "FormTabs", .titles = {"A", "B", "C"}});
    Object& panels = kit::element(canvas, "Panels");
    tabs_controller& tabs = canvas.add<tabs_controller>();

    Tabs() {
        for (const char* name : {"PanelA", "PanelB", "PanelC"}) kit::element(panels, name);
        tabs.btn_group = strip;
        tabs.PanelGroup = panels;
    }
    // For each tab: whether its panel shows and whether its button shows the chosen face.
    std::vector<std::pair<bool, bool>> state() const {
        std::vector<std::pair<bool, bool>> out;
        for (size_t i = 0; i < 3; ++i)
            out.emplace_back(panels.child(i).active_self(), strip.child(i).find_child("btn_off")->active_self());
        return out;
    }
};

TEST_F(Tabs, ChoosingATabShowsItsPanelAndItsChosenFace) {
    tabs.changTab(1);
    EXPECT_THAT(state(),
                ::testing::ElementsAre(std::pair(false, false), std::pair(true, true), std::pair(false, false)));
}

TEST_F(Tabs, NoneLeavesTheTabsForHalfASecondAndThenShowsNoneChosen) {
    tabs.changTab(2);
    tabs.changTab(-1);
    seconds_pass(0.4f);
    EXPECT_EQ(state()[2], std::pair(true, true));
    seconds_pass(0.2f);
    EXPECT_THAT(state(), ::testing::Each(std::pair(false, false)));
}

TEST_F(Tabs, HudStripsKeepTheirLastTwoButtonsOutOfIt) {
    tabs.isPnHudMap = true;
    tabs.changTab(0);
    EXPECT_EQ(state()[0], std::pair(true, true));
    EXPECT_EQ(state()[1].second, false);
    EXPECT_EQ(state()[2].first, true);  // beyond the tabs: untouched
}

TEST_F(FormFixture, TwoFaceButtonSkipsAMissingFace) {
    Object& on = kit::element(canvas, "On");
    auto& button = canvas.add<ButtonOnOff>();
    button.iconSelect = on;
    button.SetOff();
    EXPECT_FALSE(on.active_self());
    button.SetOn();
    EXPECT_TRUE(on.active_self());
}

TEST_F(FormFixture, OfflinePopupShowsItsTextAndGoesWhenOkEnds) {
    auto& popup = internet_disconnect_view(canvas);
    EXPECT_THAT(open_form_classes(), ::testing::IsEmpty());
    popup.Init("Connect to go on");
    EXPECT_EQ(popup.txtDescription->text(), "Connect to go on");
    EXPECT_FALSE(popup.isOpened);  // this popup keeps away from the base's state
    seconds_pass(0.5f);
    EXPECT_THAT(open_form_classes(), ::testing::ElementsAre("UIInternetDisconnect"));
    ASSERT_TRUE(tap("UIInternetDisconnect/ok"));
    EXPECT_TRUE(popup.object().active_self());  // the "Close" motion plays first
    seconds_pass(0.5f);
    EXPECT_FALSE(popup.object().active_self());
}

}  // namespace
}  // namespace gb
