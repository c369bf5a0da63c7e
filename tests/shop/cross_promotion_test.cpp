// The cross-promotion list and its readers: what counts as no list, entries that are skipped, the hub's links, the
// more-games choice, the pushed game shown once, and links that are never opened.

#include "shop/cross_promotion.h"

#include <gtest/gtest.h>

#include "data/player_fixture.h"
#include "platform/content/resources.h"
#include "platform/core/object.h"
#include "platform/net/http.h"
#include "platform/prefs/prefs.h"
#include "platform/system/links.h"
#include "shop/hx_interface.h"
#include "shop/legacy/popup_new_games.h"
#include "ui/legacy_state/game_controller.h"

namespace gb {
namespace {

constexpr std::string_view kOwn = "com.velmora.glintbay";

std::string app(std::string_view id) {
    return "<app><link>market://details?id=" + std::string(id) + "</link><icon>https://h/" + std::string(id) +
           ".png</icon></app>";
}
std::string push(int status, std::string_view name) {
    return "<pushgame><status>" + std::to_string(status) + "</status><name>" + std::string(name) +
           "</name><icon>https://h/p.png</icon><link>market://details?id=" + std::string(name) + "</link></pushgame>";
}
std::string list(std::string entries) {
    return "<moregames>" + entries + "</moregames>";
}

TEST(PromotionList, EmptyMissingOrBrokenRepliesAreNoListAndIncompleteEntriesAreSkipped) {
    for (std::string_view reply : {"", "Page not found", "<html><body>502", "{\"moregames\": []}"})
        EXPECT_FALSE(PromotionList::Parse(reply)) << reply;
    const auto read = PromotionList::Parse(
        list(app("a") + "<app><link>market://details?id=b</link></app>" + app("c") +
             "<sale><status>x</status><link>l</link><proportion>3</proportion></sale><sale><status>1</status></sale>" +
             "<pushgame><status>1</status><name>n</name></pushgame>"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->apps.size(), 2u);
    EXPECT_EQ(read->apps[1].link, "market://details?id=c");
    ASSERT_EQ(read->sales.size(), 1u);
    EXPECT_FALSE(read->sales[0].status) << "not a whole number";
    EXPECT_EQ(read->sales[0].proportion, 3);
    EXPECT_TRUE(read->pushes.empty());
}

struct Promotion : testing::PlayerFixture {
    HX_Interface& hub = Object::create("Hub").add<HX_Interface>();
    Promotion() { Links::set_opener("true"); }
    ~Promotion() override { Links::set_opener("xdg-open"); }
};

TEST_F(Promotion, TheHubGetsTheOtherGamesIndexAligned) {
    HX_Sale::FillHub(*PromotionList::Parse(list(app("x") + app(kOwn) + app("y"))), kOwn);
    EXPECT_EQ(hub.linkApp, (std::vector<std::string>{"market://details?id=x", "market://details?id=y"}));
    EXPECT_EQ(hub.linkIcon, (std::vector<std::string>{"https://h/x.png", "https://h/y.png"}));
}

TEST_F(Promotion, TheSampleListIsFetchedFromTheWebHostAfterTwoSeconds) {
    Http::serve_locally("web.localhost", [](const HttpRequest& request) {
        const auto text = Resources::text("CrossPromotion/android.xml");
        return request.url == PromotionList::Address() && text ? HttpReply{.status = 200, .text = *text}
                                                               : HttpReply{.status = 404, .text = "Page not found"};
    });
    Object::create("Sale").add<HX_Sale>();
    run(1.5f);
    EXPECT_TRUE(hub.linkApp.empty());
    run(1.0f);
    EXPECT_EQ(hub.linkApp.size(), 3u);
    for (const std::string& link : hub.linkApp) EXPECT_EQ(link.find(kOwn), std::string::npos);
    Http::reset();
}

TEST_F(Promotion, TheMoreGamesChoiceAvoidsThisGameUntilItsDrawsRunOut) {
    auto& more = Object::create("More").add<CorvaleAD>();
    more.IdGame = std::string(kOwn);
    more.Read(*PromotionList::Parse(list(app(kOwn))));
    EXPECT_EQ(more.linkMoreGame, "market://details?id=" + std::string(kOwn)) << "kept after the further draws";

    auto& other = Object::create("Other").add<CorvaleAD>();
    other.IdGame = std::string(kOwn);
    other.Read(*PromotionList::Parse(list(app(kOwn) + app("z") + "<sale><status>2</status><link>" + std::string(kOwn) +
                                          "</link><proportion>40</proportion></sale>")));
    EXPECT_EQ(other.linkMoreGame, "market://details?id=z");
    EXPECT_EQ(game_controller::Install().proportion, 40);

    // A proportion that is not a whole number ends the pass before the games.
    auto& broken = Object::create("Broken").add<CorvaleAD>();
    broken.Read(*PromotionList::Parse(
        list("<sale><status>1</status><link>l</link><proportion>lots</proportion></sale>" + app("z"))));
    EXPECT_TRUE(broken.linkApp.empty());
}

TEST_F(Promotion, ThePushedGameIsShownOnceUntilNoPushIsOn) {
    auto& pushed = Object::create("Push").add<CorvalePush>();
    pushed.IdGame = std::string(kOwn);
    EXPECT_TRUE(pushed.Read(*PromotionList::Parse(list(push(1, "first") + push(1, "second")))));
    EXPECT_EQ(pushed.namePush, "second");
    const int gems = game_controller::Install().Gems();
    pushed.download();
    EXPECT_EQ(Prefs::get_int("push"), 1);
    EXPECT_EQ(game_controller::Install().Gems(), gems + CorvalePush::kBonusGems);
    EXPECT_FALSE(pushed.Read(*PromotionList::Parse(list(push(1, "second")))));
    EXPECT_FALSE(pushed.Read(*PromotionList::Parse(list(push(0, "second")))));
    EXPECT_EQ(Prefs::get_int("push"), 0);
    EXPECT_TRUE(pushed.Read(*PromotionList::Parse(list(push(1, "second")))));
}

TEST_F(Promotion, OnlyWebAndStoreLinksAreOpened) {
    auto& pushed = Object::create("Push").add<CorvalePush>();
    for (std::string_view link : {"file:///etc/passwd", "javascript:alert(1)", "market://x; rm -rf ~", "sh -c id"}) {
        pushed.linkPush = std::string(link);
        pushed.download();
        bool refused = false;
        for (const std::string& line : logged())
            refused |= line.find("link refused: " + std::string(link)) != std::string::npos;
        EXPECT_TRUE(refused) << link;
    }
}

TEST_F(Promotion, EachOpeningOfTheNewGamesShowsTheNextRow) {
    VariableSystem::indexNewGame = 0;
    Object& root = Object::create("NewGames");
    root.set_active(false);
    auto& popup = root.add<PopupNewGames>();
    popup.dataNewGame = {{.nameGame = "a"}, {.nameGame = "b"}};
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        root.set_active(true);
        shown.push_back(popup.indexGame);
        root.set_active(false);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0}));
}

}  // namespace
}  // namespace gb
