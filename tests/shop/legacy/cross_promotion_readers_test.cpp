// The older readers of the cross-promotion list: the more-games choice and the pushed game shown once.

#include "shop/legacy/cross_promotion_readers.h"

#include <gtest/gtest.h>

#include "data/player_fixture.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/system/links.h"
#include "shop/hx_interface.h"
#include "shop/promotion_lists.h"
#include "ui/legacy_state/game_controller.h"

namespace gb {
namespace {

using testing::kOwnGame;
using testing::promoted_app;
using testing::promotion_list;

// Builds one pushed-game entry, with the name used again as the package in its link. The name goes
// in unescaped, so it must not hold characters that mean something in XML.
std::string push(int status, std::string_view name) {
    return "<pushgame><status>" + std::to_string(status) + "</status><name>" + std::string(name) +
           "</name><icon>https://h/p.png</icon><link>market://details?id=" + std::string(name) + "</link></pushgame>";
}

// Keeps a hub alive for the readers and replaces the link opener with a command that opens
// nothing; the destructor puts the usual one back, as the setting outlives the test.
struct PromotionReaders : testing::PlayerFixture {
    HX_Interface& hub = Object::create("Hub").add<HX_Interface>();
    PromotionReaders() { Links::set_opener("true"); }
    ~PromotionReaders() override { Links::set_opener("xdg-open"); }
};

TEST_F(PromotionReaders, TheMoreGamesChoiceAvoidsThisGameUntilItsDrawsRunOut) {
    auto& more = Object::create("More").add<CorvaleAD>();
    more.IdGame = std::string(kOwnGame);
    // This game is the sole entry, so drawing again can never find another. The further draws are
    // limited and the last result stands, where an unlimited search would not end.
    more.Read(*PromotionList::Parse(promotion_list(promoted_app(kOwnGame))));
    EXPECT_EQ(more.linkMoreGame, "market://details?id=" + std::string(kOwnGame)) << "kept after the further draws";

    auto& other = Object::create("Other").add<CorvaleAD>();
    other.IdGame = std::string(kOwnGame);
    // Here there is another game to find, so the choice is "z". The sale's link is this game's own
    // id, and its proportion of 40 goes to the shared game controller, not to the reader.
    other.Read(*PromotionList::Parse(promotion_list(promoted_app(kOwnGame) + promoted_app("z") +
                                                    "<sale><status>2</status><link>" + std::string(kOwnGame) +
                                                    "</link><proportion>40</proportion></sale>")));
    EXPECT_EQ(other.linkMoreGame, "market://details?id=z");
    EXPECT_EQ(game_controller::GetOrCreate().proportion, 40);

    // A proportion that is not a whole number ends the pass before the games.
    auto& broken = Object::create("Broken").add<CorvaleAD>();
    broken.Read(*PromotionList::Parse(promotion_list(
        "<sale><status>1</status><link>l</link><proportion>lots</proportion></sale>" + promoted_app("z"))));
    EXPECT_TRUE(broken.linkApp.empty());
}

TEST_F(PromotionReaders, ThePushedGameIsShownOnceUntilNoPushIsOn) {
    auto& pushed = Object::create("Push").add<CorvalePush>();
    pushed.IdGame = std::string(kOwnGame);
    // Both entries are on, and the later one replaces the earlier, so the name read is "second".
    EXPECT_TRUE(pushed.Read(*PromotionList::Parse(promotion_list(push(1, "first") + push(1, "second")))));
    EXPECT_EQ(pushed.namePush, "second");
    const int gems = game_controller::GetOrCreate().Gems();
    pushed.download();
    // The saved mark is what refuses the same list in the next read.
    EXPECT_EQ(Prefs::get_int("push"), 1);
    EXPECT_EQ(game_controller::GetOrCreate().Gems(), gems + CorvalePush::kBonusGems);
    EXPECT_FALSE(pushed.Read(*PromotionList::Parse(promotion_list(push(1, "second")))));
    // With no push on, the answer is again false, but this read also sets the mark back to 0. That
    // is why the last read accepts "second" once more.
    EXPECT_FALSE(pushed.Read(*PromotionList::Parse(promotion_list(push(0, "second")))));
    EXPECT_EQ(Prefs::get_int("push"), 0);
    EXPECT_TRUE(pushed.Read(*PromotionList::Parse(promotion_list(push(1, "second")))));
}

}  // namespace
}  // namespace gb
