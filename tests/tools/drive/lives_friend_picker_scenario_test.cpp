// The lives popup's friend picker by taps, signed in with one friend: the popup's ask button opens it to ask for
// hearts, the heart messages' send button opens it through the popup to send them, and each closes once used.

#include <string>

#include "tools/drive/loopback_friends.h"

namespace gb::drive {
namespace {

constexpr const char* kPlayer = "3000000000000011";
constexpr const char* kFriend = "3000000000000012";

struct LivesFriendPicker : LoopbackFriends {
    LivesFriendPicker() : LoopbackFriends("lives-picker") {
        run_copy(0, kPlayer, "Ana", std::string(kFriend) + ":Ben");
    }
};

TEST_F(LivesFriendPicker, TheAskButtonOpensItToAskAndTheMessagesSendButtonToSend) {
    to_map();
    sign_in();

    // Asking, from the lives popup: the friend's row, the ask button and no send button.
    clear_arrival_until("MapTop/lives");
    tap("MapTop/lives");
    tap("FormPopupBuyLives/ask");
    ASSERT_TRUE(wait_for("UISendFriends/friend/1", 3)) << ok("screen").dump().substr(0, 800);
    EXPECT_TRUE(can_tap("UISendFriends/ask"));
    EXPECT_FALSE(can_tap("UISendFriends/send"));
    tap("UISendFriends/ask");
    wait(1);
    EXPECT_FALSE(can_tap("UISendFriends/ask")) << "the picker closes after asking";

    // Sending, from the heart messages through the lives popup.
    clear_arrival_until("Map/messages");
    tap("Map/messages");
    tap("FormMessage/send");
    ASSERT_TRUE(wait_for("UISendFriends/send", 3));
    EXPECT_FALSE(can_tap("UISendFriends/ask"));
    tap("UISendFriends/send");
    wait(1);
    EXPECT_FALSE(can_tap("UISendFriends/send")) << "the picker closes after sending";
    EXPECT_TRUE(driver->all_ok());
}

}  // namespace
}  // namespace gb::drive
