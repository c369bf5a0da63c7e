// Recruiting friends: the weekly window, who counts in it, and the five boxes claimed once each.

#include <gtest/gtest.h>

#include "data/download/game_managers.h"
#include "data/player_fixture.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "social/recruit/recruit_box.h"
#include "social/ui_share_link.h"
#include "social/views/share_link_view.h"
#include "ui/time/time_convert.h"

namespace gb {
namespace {

// Tests recruiting under a clock set by hand, from the weekly window to the boxes it fills.
// SetTime stores both ends of the window as text in the preferences, and InWindow compares a
// player's creation time with them. A box works out its state from the number of recruits and its
// own received flag, and a claim changes that state for good. The last test builds the whole view
// and compares a previewed gift with the text used elsewhere.
struct Recruit : testing::PlayerFixture {
    // The text is read as local time and converted before it becomes the clock's time, so the
    // cases below are local times too.
    void at(std::string_view when) { Clock::use_manual_time(from_local(testing::at(when))); }
};

TEST_F(Recruit, TheWindowEndsAt0101OnTheMondayAfterThisWeek) {
    struct Case {
        const char* now;
        double hours;
    };
    // From Saturday 23:00 it is 26 hours and 1 minute to Monday 01:01. Sunday already belongs to
    // the next week: from Sunday 10:30 the window runs 182 hours and 31 minutes, to the Monday
    // eight days later.
    for (const Case& c : {Case{"2025-03-15T23:00:00", 26 + 1 / 60.0}, Case{"2025-03-16T10:30:00", 182 + 31 / 60.0},
                          Case{"2025-03-10T12:00:00", 157 + 1 / 60.0}}) {
        at(c.now);
        EXPECT_NEAR(UIShareLink::GetRemainingTime(), c.hours, 1e-6) << c.now;
    }
}

TEST_F(Recruit, OnlyPlayersWhoJoinedInsideTheWindowCount) {
    UIShareLink::SetTime();
    // If SetTime had stored nothing, stoll would throw on the empty text and the test would fail
    // here.
    const int64_t first = std::stoll(Prefs::get_text("RecruitFriendFirstTime"));
    const int64_t last = std::stoll(Prefs::get_text("RecruitFriendLastTime"));
    ASSERT_LT(first, last);
    struct Case {
        std::string created;
        bool counted;
    };
    // Both ends belong to the window, and one step outside either end does not. A creation time
    // that is not a whole number, or is empty, is never counted.
    for (const Case& c :
         {Case{std::to_string(first), true}, Case{std::to_string(last), true}, Case{std::to_string(first - 1), false},
          Case{std::to_string(last + 1), false}, Case{"12.5", false}, Case{"", false}}) {
        EXPECT_EQ(UIShareLink::InWindow({.created = c.created}), c.counted) << c.created;
    }
}

TEST_F(Recruit, BoxesFollowTheCountAndAClaimedBoxStaysReceived) {
    std::vector<RecruitBox*> boxes;
    for (int i = 1; i <= 5; ++i) {
        auto& box = Object::create("Box" + std::to_string(i)).add<RecruitBox>();
        // Boxes are numbered from 1, so box 1, whose received flag is set below, is the first in
        // the list.
        box.index = i;
        boxes.push_back(&box);
    }
    Prefs::set_int("RecruitGiftBox1Received", 1);
    // With two recruits, box 1 is already received, box 2 can be claimed, box 3 is the next goal
    // and the rest stay hidden.
    const RecruitBoxType expected[] = {RecruitBoxType::Received, RecruitBoxType::Complete, RecruitBoxType::Show,
                                       RecruitBoxType::Hide, RecruitBoxType::Hide};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(boxes[i]->GetRecruitType(2), expected[i]) << i + 1;
    // Init sets the state that Selected acts on, so it has to come first. Box 2 is complete at two
    // recruits.
    boxes[1]->Init(2);
    boxes[1]->Selected();
    EXPECT_EQ(boxes[1]->RecruitType(), RecruitBoxType::Received);
    boxes[1]->Selected();  // a received box pays nothing more
    EXPECT_EQ(boxes[1]->RecruitType(), RecruitBoxType::Received);
    for (int i = 0; i < 5; ++i) EXPECT_NE(boxes[i]->GetRecruitType(7), RecruitBoxType::Show) << "seven reach all";
}

TEST_F(Recruit, ABoxPreviewShowsUnlimitedLivesAsTheDurationThatItsClaimPays) {
    // The manager and its gifts come before the view, because the preview is read right after the
    // view is built, with no further call to fill it.
    auto& managers = Object::create("GameManagers").add<GameManagers>();
    // The first four entries are empty. The fifth, at index 4, belongs to the box at the same
    // index in lstRecruitBox.
    managers.lstShareGift = {
        {},
        {},
        {},
        {},
        {.lstGift = {{.Type = BoostType::Gold, .Number = 500}, {.Type = BoostType::UnLimitTimePlay, .Number = 90}}}};
    Object& canvas = Object::create("Canvas");
    canvas.add<Canvas>();
    UIShareLink& form = share_link_view(canvas);
    const Object& preview = form.lstRecruitBox[4]->gift->object();
    // A missing label gives a text that no check expects, so the test fails with a readable value
    // and not on a null pointer.
    const auto amount = [&](const char* gift) {
        const Object* label = preview.find_child(std::string(gift) + "/Amount");
        return label && label->get<Text>() ? label->get<Text>()->text() : std::string("(none)");
    };
    EXPECT_EQ(amount("Gift0"), "500");
    // 90 minutes is shown as one hour and thirty minutes, while the gold beside it stays a plain
    // number.
    EXPECT_EQ(amount("Gift1"), "1h 30m");
    EXPECT_EQ(amount("Gift1"), UIShareLink::GiftText(managers.lstShareGift[4].lstGift[1]));
}

}  // namespace
}  // namespace gb
