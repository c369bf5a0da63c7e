// Components of the older map and menu that scenes may still hold: the numbers in their names, saved stars, the
// lives switch, the badges' dates and the friend's shortened name.

#include <chrono>

#include <gmock/gmock.h>

#include "../../ui/forms/form_fixture.h"
#include "data/saved_forms.h"
#include "data/variable_system.h"
#include "map/legacy/entry_friend_lb.h"
#include "map/legacy/life_indicators.h"
#include "map/legacy/name_number.h"
#include "map/legacy/old_map_markers.h"
#include "map/legacy/old_popups.h"
#include "platform/prefs/prefs.h"

namespace gb {
namespace {

// Erases the saved preferences before each test, so the stars and dates found are the ones the
// test wrote. The tests with components save the state first, then add or activate the component
// and look at the children it switches or the events it raises. The name tests need no objects, as
// they call static or free functions directly.
struct OlderComponents : FormFixture {
    OlderComponents() { Prefs::erase_all(); }
};

TEST_F(OlderComponents, NamesEndInTheirNumbers) {
    EXPECT_EQ(NameNumber("gate (3)", gate::kNumberFrom), 3);
    EXPECT_EQ(NameNumber("Level (12)", Level::kNumberFrom), 12);
    // A name without a readable number gives nullopt rather than 0, so a caller can tell "no
    // number" from a real one.
    EXPECT_EQ(NameNumber("gate (x)", gate::kNumberFrom), std::nullopt);
    EXPECT_EQ(NameNumber("gate", gate::kNumberFrom), std::nullopt);
    // The number is padded to three digits, 12 becoming 012; a key of another width would miss the
    // stars already saved.
    EXPECT_EQ(Level::StarsKey(12), "Level.012.StarsCount");
}

TEST_F(OlderComponents, ALevelShowsItsSavedStars) {
    Prefs::set_int("Level.012.StarsCount", 2);
    Object& level = Object::create("Level (12)", &canvas);
    Object& mark = Object::create("Done", &level);
    Object& row = Object::create("Stars", &level);
    // The stars and the mark start hidden, so any that show later were switched on by Level.
    for (int i = 0; i < 3; ++i) Object::create("Star", &row).set_active(false);
    mark.set_active(false);
    level.add<Level>();
    frames(1);
    EXPECT_EQ(level.get<Level>()->number, 12);
    EXPECT_TRUE(mark.active_self());
    // Two saved stars light children 0 and 1 and leave child 2 off.
    EXPECT_TRUE(row.child(0).active_self());
    EXPECT_TRUE(row.child(1).active_self());
    EXPECT_FALSE(row.child(2).active_self());
}

TEST_F(OlderComponents, TheLivesSwitchTellsFullOrNotFull) {
    VariableSystem::maxOfHeart = 5;
    for (int lives : {5, 4}) {
        VariableSystem::Heart(lives);
        int full = 0, not_full = 0;
        Object& toggle = Object::create("Lives", &canvas);
        // Kept inactive until both listeners are attached, because the event is expected at
        // activation, with no frame in between.
        toggle.set_active(false);
        auto& lives_switch = toggle.add<liveTogle>();
        lives_switch.Full.add([&full] { ++full; });
        lives_switch.NotFull.add([&not_full] { ++not_full; });
        toggle.set_active(true);
        EXPECT_EQ(full, lives == 5 ? 1 : 0) << lives;
        EXPECT_EQ(not_full, lives == 5 ? 0 : 1) << lives;
    }
}

TEST_F(OlderComponents, TheGiftBadgeFollowsItsDateAndAnUnreadableOneLeavesIt) {
    const auto now = VariableSystem::GetNow();
    const struct {
        const char* saved;  // null: a date an hour away
        int hours;
        // The dated cases start in the state opposite to the expected one, so a badge that does
        // nothing fails: a date an hour ago shows a hidden gift, and one an hour ahead hides a
        // shown gift. The unreadable date must leave a shown gift as it is.
        bool shown_before, shown_after;
    } cases[] = {{nullptr, -1, false, true}, {nullptr, 1, true, false}, {"not a date", 0, true, true}};
    for (const auto& c : cases) {
        if (c.saved) {
            Prefs::set_text("reward_free", c.saved);
        } else {
            saved::SetDate("reward_free", now + std::chrono::hours(c.hours));
        }
        Object& badges = Object::create("Notify", &canvas);
        Object& gift = Object::create("Gift", &badges);
        gift.set_active(c.shown_before);
        badges.add<Notify>().notifyGift = gift;
        frames(1);
        EXPECT_EQ(gift.active_self(), c.shown_after) << c.hours;
    }
}

TEST_F(OlderComponents, ALongFriendNameIsCutAtASpaceOrElseKeepsTenCharacters) {
    // Names of up to ten characters stay whole. "Anna Maria Lopez" has a space among its first ten
    // and is cut at the first one, while the first space of "Bartholomew Smith" comes after eleven
    // letters, so ten letters are kept. Length counts characters, not bytes: the last name has
    // twelve letters of two bytes each in UTF-8 and keeps ten of them.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"Mai", "Mai"},
                 {"Abcdefghij", "Abcdefghij"},
                 {"Anna Maria Lopez", "Anna"},
                 {"Bartholomew Smith", "Bartholome"},
                 {"Nguyễn Văn Thành", "Nguyễn"},
                 {"ÄÖÜäöüßÉÈÊËÎ", "ÄÖÜäöüßÉÈÊ"}};
    for (const auto& c : cases) EXPECT_EQ(EntryFriendLb::ShortName(c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace gb
