// The island's tables: the shipped file keeps the rules the island relies on, and a broken one names its fault.

#include "island/island_data.h"

#include <numeric>

#include <gtest/gtest.h>

#include "platform/content/resources.h"

namespace gb {
namespace {

// Holds the shipped tables to the limits that the game's progress and texts count on, then breaks
// copies of them to see that the parser refuses each one and says where. ParseIslandTables returns
// nothing on a fault and fills in the error. total() sums one building's star prices, 0 for an
// empty list.
int total(const std::vector<StarUpgrade>& stars) {
    return std::accumulate(stars.begin(), stars.end(), 0, [](int sum, const StarUpgrade& s) { return sum + s.Star; });
}

TEST(IslandTables, TheShippedTablesKeepTheIslandsRules) {
    std::string error;
    const auto text = Resources::text(kIslandTablesResource);
    ASSERT_TRUE(text);
    const auto t = ParseIslandTables(*text, error);
    ASSERT_TRUE(t) << error;
    // The first visit's tutorial starts at 60 stars and builds the lighthouse with them.
    EXPECT_LE(t->Lighthouse.Stars[0].Star, 60);
    EXPECT_LE(t->Lighthouse.LevelUnlock, 31);
    // The price of raising all five buildings to the top; above the limit, a player could never
    // finish the island.
    const int all = total(t->Lighthouse.Stars) + total(t->Castle.Stars) + total(t->Forest.Stars) +
                    total(t->Goldmine.Stars) + total(t->PlayGround.Stars);
    EXPECT_LE(all, 3630) << "more stars than the levels give";
    // The texts promise VIP players twice the games.
    for (size_t level = 0; level < t->PlayGround.Normals.size(); ++level)
        for (size_t i = 0; i < t->PlayGround.Normals[level].lstGift.size(); ++i)
            EXPECT_EQ(t->PlayGround.Vips[level].lstGift[i].Turn, 2 * t->PlayGround.Normals[level].lstGift[i].Turn);
}

TEST(IslandTables, ABrokenTableNamesItsField) {
    const std::string good = *Resources::text(kIslandTablesResource);
    struct Case {
        std::string from, to, field;
    };
    // Only the first match is replaced, so the expected path depends on the file's order. In the
    // last case two star prices remain, and it is the longer Normals list that gets reported.
    const Case cases[] = {
        {R"("Time": 30,)", R"("Time": 0,)", "Time: must be above 0"},
        {R"("Type": "UnLimitTimePlay")", R"("Type": "Gold")", "Castle.Normals[0][0].Type: must be UnLimitTimePlay"},
        {R"("GameMode": "Dragon")", R"("GameMode": "RainBow")", "PlayGround.Normals[0]: lacks Dragon"},
        {R"("LevelUnlock": 45,)", R"("LevelUnlock": 0,)", "Castle.LevelUnlock"},
        {R"("Stars": [50, 150, 300])", R"("Stars": [50, 150])", "Lighthouse.Normals: must hold 2 entries"},
    };
    for (const Case& c : cases) {
        std::string broken = good;
        const size_t at = broken.find(c.from);
        // A pattern that the file no longer holds stops the test here; replace() would throw at
        // npos.
        ASSERT_NE(at, std::string::npos) << c.from;
        broken.replace(at, c.from.size(), c.to);
        std::string error;
        EXPECT_FALSE(ParseIslandTables(broken, error));
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace gb
