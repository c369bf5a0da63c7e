// The tutorial gift: what each gift grants and says, and where it hands over 3.5 s later; and the island mini
// game's reward, which grants nothing and goes back to the island.

#include "map/prompts/form_gift_tutorial.h"

#include <gmock/gmock.h>

#include "map/level_screens/form_pre_complete.h"
#include "map/level_screens/form_show_partner.h"
#include "map/prompts/views/gift_tutorial_view.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"
#include "prompts_fixture.h"

namespace gb {
namespace {

// Gives the gift both screens it can hand over to, the partner's thanks and the level-complete
// screen, so a test can see which one opened by its isOpened flag.
struct GiftTutorial : PromptsFixture {
    FormGiftTutorial& gift = add_gift_tutorial(canvas);
    Object& partner_object = Object::create("Partner");
    FormShowPartner& partner = partner_object.add<FormShowPartner>();
    Object& complete_object = Object::create("PreComplete");
    // Counts the hand-overs; the real screen goes straight on when no partner cheers.
    struct HandedOver : FormPreComplete {
        void Open() override { isOpened = true; }
    };
    // Held as the base type, as the gift knows it. The gift's call to Open still reaches the
    // counting override because Open is virtual.
    FormPreComplete& complete = complete_object.add<HandedOver>();

    GiftTutorial() {
        gift.formShowPartner = partner;
        gift.popupPreWinGame = complete;
        partner_object.set_active(false);
        complete_object.set_active(false);
    }
    // Returns the index of the first active booster picture, or -1 when none is shown.
    int shown_picture() const {
        for (size_t i = 0; i < gift.lstImgBooster.size(); ++i)
            if (gift.lstImgBooster[i]->active_self()) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(GiftTutorial, EachGiftGrantsItsBoosterAndSaysHowMany) {
    const struct {
        const char* key;
        const char* shown;
        int index;
        int amount;
    } cases[] = {
        {"RainBow", "+2", 0, 2}, {"Dragon", "+1", 1, 1}, {"ShowMoreWay", "+2", 2, 2}, {"ThreeBallShow", "+2", 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The stock starts at 1 and not 0, so a grant that overwrote it would be caught: RainBow
        // must end at 1 + 2 = 3.
        Prefs::set_int(c.key, 1);
        gift.IndexItems = c.index;
        gift.Open();
        EXPECT_EQ(Prefs::get_int(c.key), 1 + c.amount);
        EXPECT_EQ(gift.txtCount->text(), c.shown);
        EXPECT_EQ(shown_picture(), c.index);
        // Longer than the 3.5 s hand-over, so one gift has finished before the next case opens the
        // same form.
        seconds_pass(4.5f);
    }
    EXPECT_EQ(VariableSystem::ShowMoreWay, 3);  // the cached stocks follow
}

TEST_F(GiftTutorial, AnIndexOutsideTheGiftsGrantsNothing) {
    // Valid indexes run from 0 to 3, which makes 4 the first one past the end.
    gift.IndexItems = 4;
    gift.Open();
    for (const char* key : {"RainBow", "Dragon", "ShowMoreWay", "ThreeBallShow"}) EXPECT_EQ(Prefs::get_int(key), 0);
}

TEST_F(GiftTutorial, AfterLevelFourteenThePartnerThanksOnceElseTheLevelCompletes) {
    const struct {
        int next_level;
        int partner_key;
        bool partner;
    } cases[] = {{15, 0, true}, {15, 1, false}, {14, 0, false}};
    for (const auto& c : cases) {
        // Packs both inputs into one number: level 15 with the key already set reads as 151.
        SCOPED_TRACE(c.next_level * 10 + c.partner_key);
        Prefs::set_int("GiftedPartner14", c.partner_key);
        // The same screens serve each case, so the flags left by the last one must be cleared
        // first.
        partner.isOpened = complete.isOpened = false;
        gift.IndexItems = 3;
        gift.Open();
        // Set after Open on purpose: the destination has to be chosen at the hand-over. Read at
        // opening, the third case would still see 15 and wrongly go to the partner.
        VariableSystem::levelCurrent = c.next_level;  // the win sequence moves on while the gift shows
        // 3.4 s and then 3.6 s in total bracket the 3.5 s delay from both sides.
        seconds_pass(3.4f);
        EXPECT_FALSE(partner.isOpened || complete.isOpened);
        seconds_pass(0.2f);
        EXPECT_EQ(partner.isOpened, c.partner);
        EXPECT_EQ(complete.isOpened, !c.partner);
        if (c.partner) {
            EXPECT_EQ(partner.id, 2);
        }
        // The key is 1 if the partner has just thanked or had done so before. It stays 0 after
        // level 13, so the thanks are still to come.
        EXPECT_EQ(Prefs::get_int("GiftedPartner14"), c.partner || c.partner_key ? 1 : 0);
        seconds_pass(1);
        EXPECT_FALSE(gift.isOpened);
    }
}

TEST_F(GiftTutorial, AnIslandRewardShowsItsCountAndReturnsToTheIsland) {
    int island = 0;
    // Registers a scene whose builder only counts, so the counter shows how often the island was
    // loaded.
    Scenes::add("YourIsland", [&island](Scene&) { ++island; });
    gift.OpenMiniGameYourIsland(3, 3);
    EXPECT_EQ(gift.txtCount->text(), "+3");
    EXPECT_EQ(shown_picture(), 3);
    // The count on show is display only here, and the booster stock must stay at zero.
    EXPECT_EQ(Prefs::get_int("ThreeBallShow"), 0);
    seconds_pass(3.4f);
    EXPECT_EQ(island, 0);
    seconds_pass(0.5f);
    EXPECT_EQ(island, 1);
}

}  // namespace
}  // namespace gb
