// The older packs: a seasonal pack's reward days extend from today or from a saved end still to come, bought packs
// leave the list but the three that stay on sale, and a donation pays the gems of its pack once.

#include "shop/legacy/older_packs.h"

#include <gtest/gtest.h>

#include "../../data/player_fixture.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"
#include "platform/system/culture.h"
#include "shop/legacy/seasonal_screens.h"
#include "ui/legacy_state/game_controller.h"

namespace gb {
namespace {

struct OlderPacks : testing::PlayerFixture {
    // The date as a whole number of days, with the time of day cut off, which is the form the
    // saved pack days are compared in.
    int today = static_cast<int>(*culture::to_oa_date(Clock::trusted_local_now()));
};

TEST_F(OlderPacks, RewardDaysExtendFromTodayOrFromAnEndStillToCome) {
    // This end has passed, so it is left out of the sum: seven days from now give today + 7, not
    // today + 4. The second call finds an end still to come and adds to that, giving today + 14.
    Prefs::set_int("DayEnd_RewardNoelPack7", today - 3);
    NoelPackManager::ExtendDays("DayEnd_RewardNoelPack7", 7);
    EXPECT_EQ(Prefs::get_int("DayEnd_RewardNoelPack7"), today + 7);
    NoelPackManager::ExtendDays("DayEnd_RewardNoelPack7", 7);
    EXPECT_EQ(Prefs::get_int("DayEnd_RewardNoelPack7"), today + 14);
}

TEST_F(OlderPacks, BoughtSeasonalPacksLeaveTheListButTheThreeOnSale) {
    auto& noel = Object::create("Noel").add<NoelPackManager>();
    for (int i = 0; i < 8; ++i) noel.lstNoelPack.push_back(Ref<Object>(Object::create("Pack")));
    // Id 30 belongs to entry 0 and 37 to entry 7. Entry 0 is hidden after its purchase, while 4, 5
    // and 7 are bought as well and stay shown.
    for (int id : {30, 34, 35, 37}) noel.CallbackNoelPack(id);
    const std::vector<bool> shown{false, true, true, true, true, true, true, true};
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(noel.lstNoelPack[i]->active_self(), shown[i]) << i;
    EXPECT_EQ(Prefs::get_int("Skin_1:11"), 1);
    EXPECT_EQ(game_controller::GetOrCreate().CharId(), 1);
    EXPECT_EQ(Prefs::get_int("key_BuyNoelPack7"), today);
}

TEST_F(OlderPacks, ADonationPaysTheGemsOfItsPack) {
    Object& popup = Object::create("Donate");
    // The popup is off while the component is added, so the pack number is in place before
    // switching it on starts the component.
    popup.set_active(false);
    auto& donate = popup.add<DonateManager>();
    donate.idPack = 1;
    popup.set_active(true);
    const int gems = game_controller::GetOrCreate().Gems();
    donate.CallBackBuy(28);
    EXPECT_EQ(game_controller::GetOrCreate().Gems(), gems + 2500);
    // The pack index counts from zero and the saved key from one, so index 1 is marked as pack 2.
    EXPECT_EQ(Prefs::get_int("boughtDonatePack2"), 1);
    EXPECT_EQ(donate.arritem[5], "2");
    EXPECT_EQ(donate.arritem[2], "2500");
}

TEST_F(OlderPacks, TheCarouselDropsBoughtPacksALittleLater) {
    Object& list = Object::create("List");
    auto& snap = list.add<ScrollSnap>();
    for (const char* name : {"StarterPack", "GreatPack", "PackNoel1", "PackNoel8"}) Object::create(name, &list);
    Object& root = Object::create("Carousel");
    root.set_active(false);
    auto& carousel = root.add<ControlScrollRect>();
    carousel.scrollSnap = Ref<ScrollSnap>(snap);
    carousel.isCheckPackNormal = carousel.isCheckPackNoel = true;
    // These marks also count from zero while the pack names count from one: special_0 stands for
    // StarterPack and key_BuyNoelPack7 for PackNoel8. The day stored there only has to be present,
    // and 3 is enough.
    Prefs::set_int("special_0", 1);
    Prefs::set_int("key_BuyNoelPack7", 3);
    root.set_active(true);
    run(0.2f);
    // All four are still there after 0.2 seconds and the bought two are gone by 0.5, so code that
    // reads the list right after switching it on still sees the bought packs.
    EXPECT_EQ(list.child_count(), 4u);
    run(0.3f);
    std::vector<std::string> left;
    for (const Object* child : list.children()) left.push_back(child->name());
    EXPECT_EQ(left, (std::vector<std::string>{"GreatPack", "PackNoel1"}));
}

}  // namespace
}  // namespace gb
