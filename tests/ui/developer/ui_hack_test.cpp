// The developer panel as a tester uses it: apply carries the switches and fields out in their order, a field that
// is not a whole number stops there, the level field keeps to the levels that exist, and the panel opens on the
// clock and push-log switches as saved, in the player's language.

#include "ui/developer/ui_hack.h"

#include <gmock/gmock.h>

#include "../forms/form_fixture.h"
#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/player_fixture.h"
#include "net/net_transport.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"
#include "ui/developer/cheat_game.h"
#include "ui/developer/views/developer_panel_view.h"
#include "ui/forms/form_registry.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

// Builds the developer panel on a fresh player, fills in its fields and switches by tap or
// directly, applies them, and reads the outcome from the saved preferences and the game's global
// state. Tests follow one path: set the state, open, change the controls, apply, check. What is
// typed or switched can outlast an apply, and several tests rely on that when they open the panel
// a second time.
struct DeveloperPanel : FormFixture {
    std::vector<int> hack_ids;
    // The comma makes prepare run before the panel is built; a constructor body would come too
    // late, as members are set first. hack_ids is declared above because the click callback writes
    // to it.
    DeveloperPanelParts parts =
        (prepare(), add_developer_panel(canvas, {.on_hack_click = [this](int id) { hack_ids.push_back(id); }}));
    UIHack& panel = parts.panel;

    // Closes the preferences of an earlier test before starting a fresh player, then loads the
    // variables and the level data, in that order. The level tests index the level cache
    // afterwards.
    static void prepare() {
        Prefs::close();
        testing::PlayerFixture::fresh_run();
        VariableSystem::Start();
        DataCache::GetLevelData();
    }
    ~DeveloperPanel() override { Prefs::close(); }

    // A tap, and the frames for its click to land.
    bool press(const std::string& role) {
        // The frames run even when the tap reaches nothing; the result tells the caller, which is
        // why tests assert it.
        const bool reached = tap(role);
        frames(2);
        return reached;
    }
    void open() {
        panel.Open();
        // Gives the panel a second to finish opening before a test taps its controls.
        seconds_pass(1);
    }
    void type(const Ref<TextField>& field, const std::string& text) { field->set_text(text); }
};

TEST_F(DeveloperPanel, ClearsTheDataBeforeSettingTheCoins) {
    VariableSystem::Coins(900);
    Prefs::set_int("somethingSaved", 1);
    open();
    ASSERT_TRUE(press("UIHack/clear_data"));
    // Clearing wipes the saved coins too, so a clear that ran after this value was set would lose
    // it. The field takes a negative number as it is.
    type(panel.inputGold, "-25");
    ASSERT_TRUE(press("UIHack/apply"));
    EXPECT_FALSE(Prefs::has("somethingSaved"));
    EXPECT_EQ(Prefs::get_int("Lauched"), 1);  // the first-launch grant came again, and the coins were set after it
    EXPECT_EQ(VariableSystem::Coins(), -25);
    seconds_pass(1);
    EXPECT_THAT(open_form_classes(), ::testing::Not(::testing::Contains("UIHack")));
}

TEST_F(DeveloperPanel, TheLevelFieldWinsOverOpeningEveryLevel) {
    open();
    ASSERT_TRUE(press("UIHack/open_levels"));
    // Both the open-all switch and a level are asked for, and the level decides: the highest level
    // is 50, not the last one.
    type(panel.inputLevelOpen, "50");
    ASSERT_TRUE(press("UIHack/apply"));
    EXPECT_EQ(VariableSystem::LevelMax(), 50);
    EXPECT_EQ(VariableSystem::levelCurrent, 50);
    // Levels count from 1 and the cache from 0, so level 50 sits at index 49.
    EXPECT_EQ(DataCache::dataLevelCache.at(49).Open, 1);
}

TEST_F(DeveloperPanel, TheLevelFieldKeepsToTheLevelsThatExist) {
    // Each case starts from level 7. Numbers past the last level, 1210, come down to it, even the
    // largest int; 0 and below change nothing, so 7 stays; blanks around a number are ignored.
    const std::pair<const char*, int> cases[] = {{"1210", 1210}, {"5000", 1210}, {"2147483647", 1210},
                                                 {"0", 7},       {"-3", 7},      {" 12 ", 12}};
    for (const auto& [typed, level] : cases) {
        SCOPED_TRACE(typed);
        // Put back on each round, since the case before has moved both values.
        VariableSystem::LevelMax(7);
        VariableSystem::levelCurrent = 7;
        open();
        type(panel.inputLevelOpen, typed);
        panel._ActiveClick();
        EXPECT_EQ(VariableSystem::LevelMax(), level);
        EXPECT_EQ(VariableSystem::levelCurrent, level);
        EXPECT_EQ(Prefs::get_int("levelMax"), level);
    }
}

TEST_F(DeveloperPanel, AFieldThatIsNoWholeNumberStopsTheStepsThere) {
    NetTransport::IsOpenPushLog(true);
    VariableSystem::Coins(40);
    const int stars = VariableSystem::TotalStar();
    open();
    ASSERT_TRUE(press("UIHack/push_log"));  // off
    // Apply works through level, stars, coins and push log. The level 30 goes in, 3.5 stops the
    // run at the stars, and so the coins stay at 40 and the push log stays on although its switch
    // is off.
    type(panel.inputLevelOpen, "30");
    type(panel.inputStar, "3.5");
    type(panel.inputGold, "999");
    ASSERT_TRUE(press("UIHack/apply"));
    EXPECT_EQ(VariableSystem::LevelMax(), 30);
    EXPECT_EQ(VariableSystem::TotalStar(), stars);
    EXPECT_EQ(VariableSystem::Coins(), 40);
    EXPECT_TRUE(NetTransport::IsOpenPushLog());

    type(panel.inputStar, "4");
    // Opening sets the push-log switch back to the saved value, on, so it has to be pressed again.
    // The gold field still holds 999 from the first try.
    open();
    ASSERT_TRUE(press("UIHack/push_log"));
    ASSERT_TRUE(press("UIHack/apply"));
    // The star field adds to the total, while the level and gold fields replace their values.
    EXPECT_EQ(VariableSystem::TotalStar(), stars + 4);
    EXPECT_EQ(VariableSystem::Coins(), 999);
    EXPECT_FALSE(NetTransport::IsOpenPushLog());
}

TEST_F(DeveloperPanel, ReadsOnlyWholeNumbers) {
    // Three outcomes: an empty field is absent yet counts as whole, so it stops nothing; a whole
    // number gives its value; other text is present but not whole and reads 0. Blanks alone fall
    // in the last group, as does a number too large for an int.
    const std::tuple<const char*, bool, bool, int> cases[] = {
        {"", false, true, 0},    {"12", true, true, 12}, {"+7", true, true, 7},           {"-4", true, true, -4},
        {"1e3", true, false, 0}, {"  ", true, false, 0}, {"99999999999", true, false, 0}, {"4 2", true, false, 0},
    };
    for (const auto& [text, present, whole, value] : cases) {
        SCOPED_TRACE(text);
        const UIHack::FieldNumber read = UIHack::ReadField(text);
        EXPECT_EQ(read.present, present);
        EXPECT_EQ(read.whole, whole);
        EXPECT_EQ(read.value, value);
    }
}

TEST_F(DeveloperPanel, OpensOnTheSavedClockAndPushLogSwitches) {
    VariableSystem::UseCheatTime(false);
    NetTransport::IsOpenPushLog(true);
    // Set against the saved value, so the test passes only if opening overwrites it.
    panel.isCheatTime = true;
    open();
    EXPECT_FALSE(panel.isCheatTime);
    EXPECT_FALSE(panel.toggleCheatTime->is_on());
    EXPECT_TRUE(panel.isOpenPushLog);
    EXPECT_TRUE(panel.toggleOpenLog->is_on());

    ASSERT_TRUE(press("UIHack/cheat_time"));
    ASSERT_TRUE(press("UIHack/apply"));
    EXPECT_TRUE(VariableSystem::UseCheatTime());
}

TEST_F(DeveloperPanel, SpeaksThePlayersLanguage) {
    LocalizationManager::GetOrCreate().ChooseLanguage("German");
    open();
    std::vector<std::string> shown;
    for (const TextInfo& text : Interface::texts()) shown.push_back(text.text);
    EXPECT_THAT(shown, ::testing::IsSupersetOf({"Entwickler", "Entwicklermodus", "Münzen", "wie bisher", "Anwenden"}));
    // The German list alone would still pass with some English left on screen, so the untranslated
    // button text is ruled out too.
    EXPECT_THAT(shown, ::testing::Not(::testing::Contains("Apply")));
}

TEST_F(DeveloperPanel, DeveloperModeSkippingVideosAndTheLogViewerFollowTheirSwitches) {
    // The skip-video switch lands on this object, and the checks below dereference its Instance.
    Object::create("GameManagers").add<GameManagers>();
    open();
    for (const char* role : {"UIHack/developer", "UIHack/skip_video", "UIHack/reporter"}) ASSERT_TRUE(press(role));
    ASSERT_TRUE(press("UIHack/apply"));
    EXPECT_TRUE(VariableSystem::devMode);
    EXPECT_TRUE(GameManagers::Instance()->isSkipVideoAds);
    ASSERT_TRUE(panel.PopupReporter);
    EXPECT_TRUE(panel.PopupReporter->active_self());
    // Logged once the viewer is on; a frame later it must be among the texts on screen.
    log::info("a line for the viewer");
    frames(1);
    EXPECT_THAT(Interface::texts(),
                ::testing::Contains(::testing::Field(&TextInfo::text, ::testing::HasSubstr("a line for the viewer"))));

    open();
    // The switches kept their positions when the panel opened again, so the same three presses now
    // turn them off.
    for (const char* role : {"UIHack/developer", "UIHack/skip_video", "UIHack/reporter"}) ASSERT_TRUE(press(role));
    ASSERT_TRUE(press("UIHack/apply"));
    EXPECT_FALSE(VariableSystem::devMode);
    EXPECT_FALSE(GameManagers::Instance()->isSkipVideoAds);
    EXPECT_FALSE(panel.PopupReporter->active_self());
}

TEST_F(DeveloperPanel, ReturnAppliesAndEscapeOnlyHides) {
    VariableSystem::Coins(10);
    open();
    type(panel.inputGold, "70");
    // The key is held for one frame and then released, so that the press is seen by a running
    // frame. The typed 70 is not applied.
    Input::feed_key("Escape", true);
    frames(1);
    Input::feed_key("Escape", false);
    seconds_pass(1);
    EXPECT_FALSE(panel.isOpened);
    EXPECT_EQ(VariableSystem::Coins(), 10);
    EXPECT_THAT(logged(), ::testing::Contains("========> Off Popup Hack"));

    open();
    // Nothing is typed this time: the field kept its 70 through the hiding, and Return applies it.
    Input::feed_key("Return", true);
    frames(1);
    Input::feed_key("Return", false);
    frames(1);
    EXPECT_EQ(VariableSystem::Coins(), 70);
}

TEST_F(DeveloperPanel, HiddenButtonsTellTheirIdsAndTheSeventhTapOnTheHiddenObjectOpensThePanel) {
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(press("MenuControl/hack/0"));
    ASSERT_TRUE(press("MenuControl/hack/1"));
    EXPECT_THAT(hack_ids, ::testing::ElementsAre(0, 0, 0, 0, 0, 0, kOtherHackId));

    // Six taps change nothing; the seventh both turns developer mode on and opens the panel, and
    // the count rests at kTaps.
    for (int tap = 1; tap <= 6; ++tap) ASSERT_TRUE(press("CheatGame"));
    EXPECT_FALSE(VariableSystem::devMode);
    EXPECT_THAT(open_form_classes(), ::testing::Not(::testing::Contains("UIHack")));
    ASSERT_TRUE(press("CheatGame"));
    EXPECT_TRUE(VariableSystem::devMode);
    EXPECT_THAT(open_form_classes(), ::testing::Contains("UIHack"));
    EXPECT_EQ(parts.cheat.Count, CheatGame::kTaps);
}

}  // namespace
}  // namespace gb
