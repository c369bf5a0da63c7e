// The push prompt: the promoted game's name, and the Dragon booster for opening its page.

#include "map/prompts/ui_push.h"

#include <gmock/gmock.h>

#include "data/init_script.h"
#include "map/prompts/views/push_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "prompts_fixture.h"
#include "shop/hx_interface.h"

namespace gb {
namespace {

// The hub is published through a static reference. The destructor resets it, since the hub object
// belongs to a single test and the reference would otherwise carry over into the next.
struct PushPrompt : PromptsFixture {
    Object& hub_object = Object::create("Hub");
    HX_Interface& hub = hub_object.add<HX_Interface>();
    UIPush& push = add_push_prompt(canvas);
    PushPrompt() { HX_Interface::Current = hub; }
    ~PushPrompt() override { HX_Interface::Current.reset(); }
};

TEST_F(PushPrompt, ShowsThePromotedGameAndKeepsTheIconOfAnAddressThatIsNoWebLink) {
    hub.nameGame = "Reef Runner";
    hub.linkIconPush = "icon.png";
    // Taken before Open, because the check is that opening leaves this very sprite in place.
    const SpriteRef before = push.imgPush->sprite;
    push.Open();
    EXPECT_EQ(push.txtPush->text(), "Reef Runner");
    EXPECT_EQ(push.imgPush->sprite, before);
    EXPECT_TRUE(UIPush::IsWebLink("https://example.org/icon.png"));
    EXPECT_FALSE(UIPush::IsWebLink("icon.png"));
}

TEST_F(PushPrompt, DownloadGivesOneDragonInTheLevelAndOpensTheWinScreen) {
    Object& stock = Object::create("Stock");
    // The stock keeper is also reached through a static instance. It has to be set before the tap
    // that grants the booster, and is reset at the end of the test.
    InitScript::Instance = stock.add<InitScript>();
    Prefs::set_int("Dragon", 2);
    push.Open();
    // The prompt gets half a second to finish appearing before its button is tapped.
    seconds_pass(0.5f);
    ASSERT_TRUE(tap_and_settle("UIPush/download"));
    // The starting stock of 2 shows that the gift is added: 2 + 1 = 3.
    EXPECT_EQ(Prefs::get_int("Dragon"), 3);
    EXPECT_EQ(VariableSystem::Coins(), 0);  // it costs nothing
    EXPECT_TRUE(win.isOpened);
    seconds_pass(1);
    EXPECT_FALSE(push.isOpened);
    InitScript::Instance.reset();
}

TEST_F(PushPrompt, TheCloseButtonOpensTheWinScreenAndGivesNothing) {
    push.Open();
    seconds_pass(0.5f);
    ASSERT_TRUE(tap_and_settle("UIPush/close"));
    EXPECT_EQ(Prefs::get_int("Dragon"), 0);
    EXPECT_TRUE(win.isOpened);
}

}  // namespace
}  // namespace gb
