// The messages popup: which requests become rows and in what order, and nothing asked while signed out.

#include <gtest/gtest.h>

#include "../ui/forms/form_fixture.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "social/felbo.h"
#include "social/form_message.h"
#include "social/hearts/item_message.h"
#include "social/hearts/ui_send_friends.h"
#include "social/views/hearts_view.h"

namespace gb {
namespace {

struct Messages : FormFixture {
    FormMessage& form = messages_view(canvas);

    std::vector<std::pair<std::string, bool>> rows() const {
        std::vector<std::pair<std::string, bool>> listed;
        for (const auto& row : form.lstItem) listed.emplace_back(row->idFriend, row->isRequestAsk);
        return listed;
    }
};

TEST_F(Messages, HeartsComeFirstThenAsksAndAClaimedHeartIsSkipped) {
    Prefs::set_int("RECEVIED_b", 1);
    form.OnRequests(R"({"data":{"SendRequest":" a,,b,c, ","AskRequest":"d,"}})");
    const std::vector<std::pair<std::string, bool>> expected = {{"a", false}, {"c", false}, {"d", true}};
    EXPECT_EQ(rows(), expected);
    EXPECT_FALSE(form.objRecruitFriend->active_self());
    EXPECT_TRUE(FormMessage::isHaveRequest);
    form.Close();
    EXPECT_TRUE(form.lstItem.empty());
    EXPECT_FALSE(FormMessage::isHaveRequest);
    Prefs::erase_all();
}

TEST_F(Messages, NothingPendingListsNothing) {
    for (const char* reply : {"", R"({"code":404,"msg":"User does not exist"})", "not json",
                              R"({"data":{"SendRequest":"","AskRequest":" "}})"})
        form.OnRequests(reply);
    EXPECT_TRUE(form.lstItem.empty());
}

TEST_F(Messages, SignedOutThePopupOpensWithOnlyTheRecruitHint) {
    form.Open();
    frames(30);
    EXPECT_TRUE(form.objRecruitFriend->active_self());
    EXPECT_TRUE(form.lstItem.empty());
    form.Close();
}

struct Picker : FormFixture {
    UISendFriends& picker = send_friends_view(canvas);
};

TEST_F(Picker, UntickingOneFriendClearsSelectAllAndTickingItAgainSetsIt) {
    std::vector<std::shared_ptr<FriendBase>> friends;
    for (const char* id : {"a", "b", "c"}) friends.push_back(std::make_shared<FriendBase>(id, nullptr, " Name "));
    picker.Init(friends, true);
    seconds_pass(1);
    ASSERT_EQ(picker.Friends.size(), 3u);
    EXPECT_EQ(picker.Friends[0]->txtName->text(), "Name");
    picker.Friends[1]->_Click();
    EXPECT_FALSE(picker.isSelectAll);
    picker.Friends[1]->_Click();
    EXPECT_TRUE(picker.isSelectAll);
    picker._SelectAllClick();
    for (const auto& row : picker.Friends) EXPECT_FALSE(row->IsSelected());
    picker._SendClick();  // nobody ticked: the picker stays
    EXPECT_TRUE(picker.isOpened);
}

}  // namespace
}  // namespace gb
