// The cross-promotion list: what counts as no list, entries that are skipped, the hub's links, the links that are
// opened and those that never are, and the older new-games table.

#include "shop/cross_promotion.h"

#include <gtest/gtest.h>

#include "data/player_fixture.h"
#include "platform/content/resources.h"
#include "platform/content/settings.h"
#include "platform/core/object.h"
#include "platform/net/http.h"
#include "platform/prefs/prefs.h"
#include "platform/system/links.h"
#include "shop/hx_interface.h"
#include "shop/legacy/popup_new_games.h"
#include "shop/promotion_lists.h"

namespace gb {
namespace {

using testing::kOwnGame;
using testing::promoted_app;
using testing::promotion_list;

// Follows cross-promotion data from the text of a reply to the link that is opened.
// PromotionList::Parse gives no value for a reply that is not a list and drops incomplete entries;
// HX_Sale::FillHub puts the other games' links and icons into two hub lists that share an index;
// LinkToOpen turns a stored link into one to open, or into an empty text. The tests that fetch
// answer for the web host themselves through Http::serve_locally.
TEST(PromotionList, EmptyMissingOrBrokenRepliesAreNoListAndIncompleteEntriesAreSkipped) {
    for (std::string_view reply : {"", "Page not found", "<html><body>502", "{\"moregames\": []}"})
        EXPECT_FALSE(PromotionList::Parse(reply)) << reply;
    const auto read = PromotionList::Parse(promotion_list(
        promoted_app("a") + "<app><link>market://details?id=b</link></app>" + promoted_app("c") +
        "<sale><status>x</status><link>l</link><proportion>3</proportion></sale><sale><status>1</status></sale>" +
        "<pushgame><status>1</status><name>n</name></pushgame>"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->apps.size(), 2u);
    // The entry for b has nothing but a link and is dropped without leaving a gap, so c moves up
    // to index 1.
    EXPECT_EQ(read->apps[1].link, "market://details?id=c");
    // The first sale stays although its status cannot be read; only that field is left empty. The
    // second has neither link nor proportion and is dropped.
    ASSERT_EQ(read->sales.size(), 1u);
    EXPECT_FALSE(read->sales[0].status) << "not a whole number";
    EXPECT_EQ(read->sales[0].proportion, 3);
    // The pushed game has a status and a name but no link, so it is dropped.
    EXPECT_TRUE(read->pushes.empty());
}

struct Promotion : testing::PlayerFixture {
    HX_Interface& hub = Object::create("Hub").add<HX_Interface>();
    // The command true does nothing and succeeds, so a link that gets through starts no browser.
    // The destructor puts the usual opener back for later tests.
    Promotion() { Links::set_opener("true"); }
    ~Promotion() override { Links::set_opener("xdg-open"); }
};

TEST_F(Promotion, TheHubGetsTheOtherGamesIndexAligned) {
    HX_Sale::FillHub(
        *PromotionList::Parse(promotion_list(promoted_app("x") + promoted_app(kOwnGame) + promoted_app("y"))),
        kOwnGame);
    // The own game stands in the middle so that a gap would show. It has to leave both lists, or
    // index 1 would pair the link of y with the icon of another game.
    EXPECT_EQ(hub.linkApp, (std::vector<std::string>{"market://details?id=x", "market://details?id=y"}));
    EXPECT_EQ(hub.linkIcon, (std::vector<std::string>{"https://h/x.png", "https://h/y.png"}));
}

TEST_F(Promotion, TheSampleListIsFetchedFromTheWebHostAfterTwoSeconds) {
    Http::serve_locally("web.localhost", [](const HttpRequest& request) {
        const auto text = Resources::text("CrossPromotion/android.xml");
        // Anything but the exact address gets a 404, so a filled list also proves which address
        // was asked.
        return request.url == PromotionList::Address() && text ? HttpReply{.status = 200, .text = *text}
                                                               : HttpReply{.status = 404, .text = "Page not found"};
    });
    Object::create("Sale").add<HX_Sale>();
    // The checks at 1.5 and 2.5 seconds lie on either side of the two-second delay.
    run(1.5f);
    EXPECT_TRUE(hub.linkApp.empty());
    run(1.0f);
    EXPECT_EQ(hub.linkApp.size(), 3u);
    for (const std::string& link : hub.linkApp) EXPECT_EQ(link.find(kOwnGame), std::string::npos);
    Http::reset();
}

TEST_F(Promotion, OnlyWebAndStoreLinksAreOpened) {
    // The third link starts with an allowed scheme and is refused all the same, so the check has
    // to cover the whole link and not just its beginning.
    for (std::string_view link : {"file:///etc/passwd", "javascript:alert(1)", "market://x; rm -rf ~", "sh -c id"}) {
        HX_Interface::OpenPromotionLink(link);
        bool refused = false;
        for (const std::string& line : logged())
            refused |= line.find("link refused: " + std::string(link)) != std::string::npos;
        EXPECT_TRUE(refused) << link;
    }
}

TEST(PromotionLinks, AStoreProductLinkOpensAsTheStoresWebPage) {
    const std::string page = Settings::text("deep_links.android_fallback_url");
    // The setting is a prefix to which a product id is added, so it is tested with a letter after
    // it.
    ASSERT_TRUE(Links::allowed(page + "x")) << "the setting names a web page";
    struct Case {
        const char* link;
        std::string opens;
    };
    // A product link becomes the page prefix followed by its id: a.b opens page + a.b. The scheme
    // is matched in either case, and a refused link gives an empty text.
    const Case cases[] = {
        {"market://details?id=com.velmora.tidepool", page + "com.velmora.tidepool"},
        {"MARKET://details?id=a.b", page + "a.b"},
        {"https://example.org/game", "https://example.org/game"},
        {"market://search?q=glintbay", "market://search?q=glintbay"},  // no web page known: as it is
        {"javascript:alert(1)", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HX_Interface::LinkToOpen(c.link), c.opens) << c.link;

    // Every game of the sample list, pushed or listed, opens on a desktop.
    const auto sample = PromotionList::Parse(*Resources::text("CrossPromotion/android.xml"));
    ASSERT_TRUE(sample);
    std::vector<std::string> links;
    for (const auto& app : sample->apps) links.push_back(app.link);
    for (const auto& push : sample->pushes) links.push_back(push.link);
    ASSERT_FALSE(links.empty());
    for (const std::string& link : links) EXPECT_TRUE(Links::allowed(HX_Interface::LinkToOpen(link))) << link;
}

TEST_F(Promotion, EachOpeningOfTheNewGamesShowsTheNextRow) {
    VariableSystem::indexNewGame = 0;
    Object& root = Object::create("NewGames");
    // Inactive while the popup gets its rows, so the first activation already finds both of them.
    root.set_active(false);
    auto& popup = root.add<PopupNewGames>();
    popup.dataNewGame = {{.nameGame = "a"}, {.nameGame = "b"}};
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        root.set_active(true);
        shown.push_back(popup.indexGame);
        root.set_active(false);
    }
    // Each activation moves one row on and wraps at the number of rows, so three openings over two
    // rows show 0, 1 and 0.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0}));
}

// The JSON variant of the list asks the same web host as the list, the stand-in's with no host set.
TEST_F(Promotion, TheNewGamesJsonComesFromTheWebHost) {
    std::vector<std::string> asked;
    // One handler serves both hosts, so the order of the recorded addresses shows which host each
    // object asked.
    auto record = [&asked](const HttpRequest& request) {
        asked.push_back(request.url);
        return HttpReply{.status = 404, .text = "Page not found"};
    };
    Http::serve_locally("web.localhost", record);
    Http::serve_locally("games.test", record);
    Object::create("Moregame").add<Moregame>();
    run(0.2f);
    // Overlaid after the first object has made its request, so only the second one sees
    // games.test.
    ASSERT_TRUE(Settings::overlay(R"({"web": {"host": "https://games.test"}})", "the test"));
    Object::create("Moregame").add<Moregame>();
    run(0.2f);
    EXPECT_EQ(asked, (std::vector<std::string>{"https://web.localhost/more_game/files/android.json",
                                               "https://games.test/more_game/files/android.json"}));
    // Overlays the host once more, so that games.test does not stay set for later tests.
    Settings::overlay(R"({"web": {"host": ""}})", "the test");
}

}  // namespace
}  // namespace gb
