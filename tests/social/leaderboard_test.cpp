// The leaderboard: at most 20 places in reply order, the podium on its fixed rows, the list's height, a fresh list
// at each reply, and names shown as the plain text they are.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../ui/forms/form_fixture.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "social/leaderboard/form_leaderboard.h"
#include "social/leaderboard/item_leaderboard.h"
#include "social/views/leaderboard_view.h"

namespace gb {
namespace {

// Builds leaderboard replies of a chosen length and checks what the form makes of them. Levels and
// scores fall from record to record, and only the first name can be replaced, so a test knows
// which player belongs in first place. OnLeaderboard is called directly with the text, and the
// results are read from the place count, the podium rows and the grid. The form is kept for a
// whole test, so a later reply also shows what the earlier one left behind.
std::string reply_of(int records, const std::string& first_name = "P1") {
    nlohmann::json data = nlohmann::json::array();
    for (int i = 1; i <= records; ++i)
        data.push_back({{"UserName", i == 1 ? first_name : "P" + std::to_string(i)},
                        {"Level", 200 - i},
                        {"HighScore", 1000 - i},
                        {"TotalStar", 30},
                        {"FbId", "id" + std::to_string(i)}});
    return nlohmann::json{{"data", data}}.dump();
}

struct Leaderboard : FormFixture {
    FormLeaderboard& form = leaderboard_view(canvas);

    float list_height() const { return form.gridLbGlobal->size_delta().y; }
    // Counts all children of the grid, including the three that stay there even when a reply has
    // only two records.
    size_t list_rows() const { return form.gridLbGlobal->object().child_count(); }
};

TEST_F(Leaderboard, FillsAtMostTwentyPlacesAndSizesTheListFromTheFourth) {
    struct Case {
        int records;
        int places;
        bool third_shown;
    };
    // The order counts: two records come after twenty places, so rows or a height left over from
    // the long list would show, and four records then bring the third podium row back.
    for (const Case& c : {Case{25, 20, true}, Case{2, 2, false}, Case{4, 4, true}}) {
        const float before = list_height();
        form.OnLeaderboard(reply_of(c.records));
        frames(1);
        EXPECT_EQ(form.numItemGlobal, c.places) << c.records;
        EXPECT_EQ(form.objTop3Global->object().active_self(), c.third_shown) << c.records;
        EXPECT_EQ(form.objTop1Global->txtName->text(), "P1");
        // From four places on, the height counts every place, podium included: 4 places give 4 row
        // heights. With 2 places the height of the 20 before them stays.
        if (c.places >= 4)
            EXPECT_FLOAT_EQ(list_height(), c.places * FormLeaderboard::kRowHeight) << c.records;
        else
            EXPECT_FLOAT_EQ(list_height(), before) << "a short list keeps its size";
        // For 20 places this is 3 + 17 rows, for 2 places just the 3, and for 4 places 3 + 1.
        EXPECT_EQ(list_rows(), 3u + std::max(0, c.places - 3)) << "each reply starts a fresh list";
    }
}

TEST_F(Leaderboard, AnIncompleteRecordEndsTheListAndBrokenRepliesChangeNothing) {
    form.OnLeaderboard(reply_of(3));
    // Empty text, a web page, data of the wrong type and an empty list all leave the three places
    // from before.
    for (const char* broken : {"", "<html>", R"({"data":{}})", R"({"data":[]})"}) form.OnLeaderboard(broken);
    EXPECT_EQ(form.numItemGlobal, 3);
    auto reply = nlohmann::json::parse(reply_of(5));
    // Index 3 is the fourth record. The fifth is complete but comes after the gap, so the count
    // ends at 3 and does not skip ahead to 4.
    reply["data"][3].erase("FbId");
    form.OnLeaderboard(reply.dump());
    EXPECT_EQ(form.numItemGlobal, 3);
}

TEST_F(Leaderboard, AHostileNameIsShownAsItStands) {
    // The name holds markup tags and a quotation mark. The text must come out unchanged, with
    // nothing stripped or escaped.
    const std::string hostile = "<color=red>Admin</color> \"; DROP TABLE";
    form.OnLeaderboard(reply_of(1, hostile));
    EXPECT_EQ(form.objTop1Global->txtName->text(), hostile);
}

TEST_F(Leaderboard, TheTabsSwitchTheirContentsAndALoginReturnsToTheGlobalOne) {
    form.Open();
    frames(2);
    EXPECT_TRUE(form.objGlobal->active_self());
    form.ChangeTabs(1);
    EXPECT_FALSE(form.objGlobal->active_self());
    EXPECT_TRUE(form.objFriends->active_self());
    form.CheckLoginFb();  // a login brings back the global tab
    EXPECT_TRUE(form.objGlobal->active_self());
    EXPECT_FALSE(form.objFriends->active_self());
    form.ChangeTabs(1);
    // With this flag set, asking for tab 0 does nothing, so the friends tab chosen just before
    // stays open.
    form.isCommingSoon = true;
    form.ChangeTabs(0);
    EXPECT_TRUE(form.objFriends->active_self());
}

}  // namespace
}  // namespace gb
