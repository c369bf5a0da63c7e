// The kept third developer switch: exactly seven taps then apply turn it on with its counter, its log viewer and the
// gem grant, every time it is applied at seven; any other count turns it all off. One lives per run.

#include "ui/developer/partner_control.h"

#include <gmock/gmock.h>

#include "../forms/form_fixture.h"
#include "data/player_fixture.h"
#include "platform/prefs/prefs.h"
#include "ui/developer/fps_display.h"
#include "ui/developer/views/developer_panel_view.h"
#include "ui/legacy_state/game_controller.h"

namespace gb {
namespace {

struct PartnerSwitch : FormFixture {
    PartnerSwitch() {
        Prefs::close();
        testing::PlayerFixture::fresh_run();
        Object& legacy = Object::create("game_controller");
        game_controller::current = legacy.add<game_controller>();
    }
    ~PartnerSwitch() override { Prefs::close(); }
};

TEST_F(PartnerSwitch, SevenTapsThenApplyTurnItOnAndGrantTheGemsEachTime) {
    PartnerControl& control = add_partner_control();
    for (int i = 0; i < 6; ++i) control.GotoDevMode();
    control.changFlag();
    EXPECT_FALSE(control.devMode);
    EXPECT_EQ(game_controller::current->Gems(), 0);

    control.GotoDevMode();
    control.changFlag();
    EXPECT_TRUE(control.devMode);
    EXPECT_TRUE(control.fps->enabled());
    EXPECT_TRUE(control.reporter->active_self());
    EXPECT_EQ(Prefs::get_int("Gems"), PartnerControl::kGems);
    frames(3);
    EXPECT_THAT(Interface::texts(),
                ::testing::Contains(::testing::Field(&TextInfo::text, ::testing::EndsWith("fps)"))));

    control.changFlag();
    EXPECT_EQ(Prefs::get_int("Gems"), 2 * PartnerControl::kGems);

    control.GotoDevMode();
    control.changFlag();
    EXPECT_FALSE(control.devMode);
    EXPECT_FALSE(control.fps->enabled());
    EXPECT_FALSE(control.reporter->active_self());
}

TEST_F(PartnerSwitch, ASecondOneGoesAtOnce) {
    PartnerControl& first = add_partner_control();
    EXPECT_EQ(&add_partner_control(), &first);
    Object& made = Object::create("PartnerControl");
    made.add<PartnerControl>();
    const Ref<Object> other(made);
    frames(1);
    EXPECT_FALSE(other);
    EXPECT_EQ(PartnerControl::instance.get(), &first);
}

}  // namespace
}  // namespace gb
