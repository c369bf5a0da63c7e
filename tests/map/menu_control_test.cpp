// The menu's start-up rules: the daily reset, the update check, the subscription claim, the hidden developer taps
// and the update prompt's lines.

#include "map/menu_control.h"

#include <gtest/gtest.h>

#include "data/player_fixture.h"
#include "map/menu/form_update.h"
#include "net/remote_config_manager.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "shop/coin_shop_table.h"
#include "shop/form_sub_iap.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

constexpr int kOleToday = 45726;  // 10 March 2025, the fixture's day

// Overrides the opening of the claim form to note the two texts it is given, so a test can tell
// both whether it opened and with what.
struct RecordedClaim : FormSubIAP {
    std::vector<std::pair<std::string, std::string>> opened;
    void Open(const std::string& days, const std::string& coins) override { opened.emplace_back(days, coins); }
};

struct MenuStart : testing::PlayerFixture {
    Object& object = Object::create("Menu");
    MenuControl& menu = object.add<MenuControl>();
};

// Spaces around the number are accepted, but anything else left over makes the whole text count as
// 0. So 1.4.2 gives 0 and not 1.4, and a decimal comma is not read as a point.
TEST(MenuVersion, ReadsOnlyAPlainDecimalNumber) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c : {Case{"1.4", 1.4}, Case{" 1.5 ", 1.5}, Case{"2", 2}, Case{"1.4.2", 0}, Case{"", 0},
                          Case{"v1.4", 0}, Case{"1,4", 0}})
        EXPECT_DOUBLE_EQ(MenuControl::ParseVersion(c.text), c.value) << c.text;
}

TEST_F(MenuStart, TheAppsOwnVersionOpensNoUpdatePrompt) {
    // The remote default equals the app's "1.4"; a text that read as 0 would open the prompt for ever.
    EXPECT_FALSE(menu.CheckUpdateApp());
}

TEST_F(MenuStart, ResetsTheDayBoundKeysOncePerDayOfTheYear) {
    Prefs::set_text("Missiondayly_data_key", "1-0-0-0-0,");
    Prefs::set_int("GiftedAll5", 1);
    Prefs::set_int("ShowedInDaySpendPack_2", 1);
    menu.CheckResetDailyMission();
    EXPECT_FALSE(Prefs::has("Missiondayly_data_key"));
    EXPECT_FALSE(Prefs::has("GiftedAll5"));
    // This key is set to 0 rather than erased like the two above; the default of -1 would show up
    // if it were missing.
    EXPECT_EQ(Prefs::get_int("ShowedInDaySpendPack_2", -1), 0);
    // Not signed in: the active days stay.
    EXPECT_EQ(Prefs::get_int("KeyDaysActivity"), 0);

    Prefs::set_int("GiftedAll5", 1);
    // Only the day of the year is compared, not the year: 365 days after 10 March 2025 is 10 March
    // 2026, so nothing is reset. One day more gives a new day number and the reset runs.
    away(std::chrono::hours(24 * 365));  // the same day of the year, a year on
    menu.CheckResetDailyMission();
    EXPECT_TRUE(Prefs::has("GiftedAll5"));
    away(std::chrono::hours(24));
    menu.CheckResetDailyMission();
    EXPECT_FALSE(Prefs::has("GiftedAll5"));
}

TEST_F(MenuStart, OffersTheSubscriptionCoinsOnlyWhenAClaimIsDue) {
    auto& claim = Object::create("Claim").add<RecordedClaim>();
    menu.formSubIAP = Ref<FormSubIAP>(claim);
    struct Case {
        int start, end;
        bool opens;
        std::string days, coins;
    };
    // A claim is due when the start lies before today and the end is today or later. On the last
    // day it reads Done with 0 coins; with five days left it reads 5 and five times the daily
    // coins. A subscription begun today or ended yesterday opens nothing.
    for (const Case& c :
         {Case{kOleToday - 1, kOleToday, true, "Done", "0"},
          Case{kOleToday - 1, kOleToday + 5, true, "5", std::to_string(5 * CoinShop().subscriptionDailyCoins)},
          Case{kOleToday, kOleToday + 5, false, "", ""}, Case{kOleToday - 3, kOleToday - 1, false, "", ""}}) {
        claim.opened.clear();
        Prefs::set_int("keyDayStartSubIAP", c.start);
        Prefs::set_int("keyDayEndSubIAP", c.end);
        menu.CheckSubIAP();
        // Stops the test on a wrong count, since the first entry is read next and must exist.
        ASSERT_EQ(claim.opened.size(), c.opens ? 1u : 0u) << c.start << " " << c.end;
        if (c.opens) {
            EXPECT_EQ(claim.opened[0], std::make_pair(c.days, c.coins));
        }
    }
    Prefs::erase("keyDayStartSubIAP");
    claim.opened.clear();
    menu.CheckSubIAP();
    EXPECT_TRUE(claim.opened.empty());
}

TEST_F(MenuStart, TheLastDaysClaimReadsDoneInThePlayersLanguage) {
    auto& claim = Object::create("Claim").add<RecordedClaim>();
    menu.formSubIAP = Ref<FormSubIAP>(claim);
    Prefs::set_int("keyDayStartSubIAP", kOleToday - 1);
    Prefs::set_int("keyDayEndSubIAP", kOleToday);
    for (const auto& [language, done] : {std::pair{"German", "Fertig"}, std::pair{"Japanese", "完了"}}) {
        // The word is looked up each time the claim opens, so changing the language between two
        // checks is enough and the form need not be built again.
        LocalizationManager::GetOrCreate().ChooseLanguage(language);
        claim.opened.clear();
        menu.CheckSubIAP();
        ASSERT_EQ(claim.opened.size(), 1u) << language;
        EXPECT_EQ(claim.opened[0].first, done) << language;
    }
}

TEST_F(MenuStart, SixHiddenTapsAndThenAnotherOpenTheDeveloperPanel) {
    for (int taps : {6, 7}) {
        menu.countHack = 0;
        // The taps with 0 only count up; the tap with 1 then looks at the count. After exactly six
        // it goes back to 0, which is the sign read here, while after seven it stays at 7.
        for (int i = 0; i < taps; ++i) menu._HackClick(0);
        menu._HackClick(1);
        EXPECT_EQ(menu.countHack, taps == 6 ? 0 : 7) << taps;
    }
}

TEST_F(MenuStart, TheUpdatePromptFillsNoMoreLinesThanItHas) {
    auto& form = Object::create("FormUpdate").add<FormUpdate>();
    for (int i = 0; i < 3; ++i) {
        Object& line = Object::create("Line", &form.object());
        line.set_active(false);
        // A line and its text share one index in the two lists, so both are filled together.
        form.lstGrid.emplace_back(line);
        form.lstText.emplace_back(Object::create("Text", &line).add<Text>());
    }
    struct Case {
        int remote, shown;
    };
    // The remote count is held between 0 and the lines at hand: 7 gives 3 and -4 gives 0.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{7, 3}, Case{-4, 0}})
        EXPECT_EQ(form.LinesToShow(c.remote), c.shown) << c.remote;
    // With three lines but two texts left, the shorter list decides, so no index runs past its
    // end.
    form.lstText.pop_back();
    EXPECT_EQ(form.LinesToShow(3), 2);
}

// The built-in notes are the game's own texts; a note of the remote settings is shown as the maker wrote it.
TEST_F(MenuStart, TheBuiltInUpdateNotesReadInThePlayersLanguage) {
    LocalizationManager::GetOrCreate().ChooseLanguage("German");
    const DataRemote defaults;
    EXPECT_EQ(FormUpdate::NoteShown(0, defaults.TextInforUpdate1), "Bessere Leistung");
    EXPECT_EQ(FormUpdate::NoteShown(2, defaults.TextInforUpdate3), "Fehlerbehebungen");
    EXPECT_EQ(FormUpdate::NoteShown(1, "Neue Welten"), "Neue Welten");
    // A note is translated only if it equals the built-in text of its own line. The first line's
    // note given for the second line matches nothing there and is shown unchanged.
    EXPECT_EQ(FormUpdate::NoteShown(1, defaults.TextInforUpdate1), defaults.TextInforUpdate1) << "another line's note";
    LocalizationManager::GetOrCreate().ChooseLanguage("English");
}

}  // namespace
}  // namespace gb
