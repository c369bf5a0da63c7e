// The older VIP levels: the resource's readers take numbers and numeric strings alike, and a level's claim adds its
// boosters once and marks the level claimed.

#include "shop/legacy/vip_levels.h"

#include <gtest/gtest.h>

#include "data/player_fixture.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"

namespace gb {
namespace {

// The JSON mixes numbers with numeric strings, and both readers must turn either into the same
// integers, falling back to 0 for what they can't read. The claim test skips the JSON and fills a
// page by hand, then checks the stored boosters, the claim mark and the result lines.
constexpr const char* kLevels = R"({"vip": [
  {"benefit": [{"typebenifit": "1", "valuegift": 15}], "reward": [{"typereward": 0, "valuegift": "700"}]},
  {"benefit": [{"typebenifit": 9, "valuegift": "x"}], "reward": []}]})";

TEST(VipLevels, ReadersTakeNumbersAndNumericStringsAlike) {
    const VipBenefit benefit = TypeBenefit::CreateBenefit(0, 0, kLevels);
    EXPECT_EQ(benefit.typeBenefit, 1);
    EXPECT_EQ(benefit.valueGift, 15);
    EXPECT_EQ(benefit.titleBenifit, "Get extra 15% coin reward when purchase any coin pack");
    EXPECT_EQ(TypeReward::CreateReward(0, 0, kLevels).valueGift, 700);
    const VipBenefit odd = TypeBenefit::CreateBenefit(1, 0, kLevels);
    // The text "x" is no number and becomes 0, and type 9 has no title, so the title stays empty.
    EXPECT_EQ(odd.valueGift, 0);
    EXPECT_TRUE(odd.titleBenifit.empty());
    EXPECT_EQ(TypeReward::CreateReward(5, 0, kLevels).valueGift, 0) << "no such level";
    EXPECT_EQ(TypeReward::CreateReward(0, 0, "not json").valueGift, 0);
}

using VipClaim = testing::PlayerFixture;

TEST_F(VipClaim, ALevelsClaimAddsItsBoostersAndIsSaved) {
    auto& page = Object::create("ItemVip").add<ItemVip>();
    page.ID = 7;
    // No entry sets a type, so position alone decides the goods: the second value goes to Dragon,
    // the third to RainBow.
    page.vip.lstRewards = {{.valueGift = 4000}, {.valueGift = 1}, {.valueGift = 3}};
    page.OnClaimVip();
    EXPECT_EQ(Prefs::get_int("Dragon"), 1);
    EXPECT_EQ(Prefs::get_int("RainBow"), 3);
    EXPECT_EQ(Prefs::get_int("vip_claim7"), 1);
    ASSERT_EQ(page.lstItemRewardResult->size(), 3u);
    EXPECT_EQ(page.lstItemRewardResult->front().Value, "4000");
}

}  // namespace
}  // namespace gb
