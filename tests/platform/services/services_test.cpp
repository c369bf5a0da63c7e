/*
 * Checks Services with nothing installed and with one service replaced, and the MainThread queue
 * that takes work from other threads. A call on a service that is not installed returns without
 * answering, and its callback runs on a later frame, so the tests look at the results before and
 * after frame(). Services and MainThread are shared by the whole process, which is why the fixture
 * resets them.
 */
#include "platform/services/services.h"

#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/services/main_thread.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Callbacks made by note hold a pointer to this fixture, so the destructor clears the queue to
// keep waiting work from running after the fixture is gone.
struct Services_ : EngineFixture {
    std::vector<std::string> heard;
    Services_() { Services::reset(); }
    ~Services_() override {
        Services::reset();
        MainThread::clear();
    }
    // The generic lambda accepts and ignores arguments of any type and number, so it fits
    // callbacks of different signatures. It keeps its own copy of the text.
    auto note(const std::string& what) {
        return [this, what](auto&&...) { heard.push_back(what); };
    }
};

TEST_F(Services_, EachNoneServiceAnswersOnALaterFrameThatThereIsNothing) {
    // The listener given here also hears of the failed purchase below, as purchase takes no
    // callback.
    Services::store().initialize(
        {{"vq.pack1"}}, {.initialize_failed = note("store unavailable"), .purchase_failed = note("purchase failed")});
    Services::store().purchase("vq.pack1");
    Services::adverts().set_events(AdFormat::Rewarded,
                                   {.load_failed = note("no fill"), .display_failed = note("not shown")});
    Services::adverts().load(AdFormat::Rewarded, "unit");
    Services::adverts().show(AdFormat::Rewarded, "unit");
    Services::analytics().check_dependencies(
        [this](DependencyStatus status) { heard.push_back(std::string("analytics ") + std::string(name(status))); });
    Services::social_network().login({"user_friends", "public_profile"}, [this](const SocialLoginResult& result) {
        if (!result.error.empty()) heard.push_back("login failed");
    });
    Services::deep_links().shorten({.link = "https://x/?referralID=1"}, [this](const ShortLinkResult& result) {
        if (result.outcome == ShortLinkResult::Outcome::Failed) heard.push_back("not shortened");
    });
    Services::in_app_review().request_flow([this](bool obtained, const std::string&) {
        if (!obtained) heard.push_back("no review flow");
    });
    Services::store().restore(note("not restored"));
    // No service may call back from inside the call itself.
    EXPECT_THAT(heard, IsEmpty());

    frame();
    // Each request is answered once; the order between services is left open.
    EXPECT_THAT(
        heard, UnorderedElementsAre("store unavailable", "purchase failed", "no fill", "not shown", "analytics Missing",
                                    "login failed", "not shortened", "no review flow", "not restored"));
    EXPECT_FALSE(Services::store().initialized());
    EXPECT_FALSE(Services::adverts().is_ready(AdFormat::Rewarded, "unit"));
    EXPECT_FALSE(Services::social_network().logged_in());
    EXPECT_FALSE(Services::apple_sign_in().supported());
    EXPECT_FALSE(Services::store().supports_restore());
    // These two take no callback, so the check is that they leave no callback error.
    Services::local_notifications().notify({.id = 0, .title = "t", .content = "c", .repeats = 14});
    Services::share_sheet().share_text("hello");
    frame();
    EXPECT_EQ(callback_errors(), 0);
}

// Reports itself initialized, which the none store does not, so a test can tell which of the two
// is in place.
struct CountingStore : Store {
    int purchases = 0;
    void initialize(std::vector<ProductDefinition>, StoreListener) override {}
    bool initialized() const override { return true; }
    std::vector<Product> products() const override { return {{.id = "vq.pack1", .localized_price_string = "$1"}}; }
    void purchase(const std::string&) override { ++purchases; }
    void confirm_pending(const std::string&) override {}
    bool supports_restore() const override { return false; }
    void restore(std::function<void(bool)>) override {}
};

TEST_F(Services_, AnInstalledServiceTakesItsPlaceAndTheRestStayNone) {
    auto store = std::make_shared<CountingStore>();
    Services::install({.store = store});
    Services::store().purchase("vq.pack1");
    EXPECT_EQ(store->purchases, 1);
    // CountingStore does not override product, so this lookup by id draws on the list from
    // products().
    EXPECT_EQ(Services::store().product("vq.pack1")->localized_price_string, "$1");
    EXPECT_FALSE(Services::store().product("vq.pack2"));
    EXPECT_EQ(Services::adverts().vendor_name(), "none");

    Services::reset();
    EXPECT_FALSE(Services::store().initialized());
}

TEST_F(Services_, WorkPostedFromAnotherThreadRunsGuardedOnTheMainThread) {
    std::vector<std::thread::id> ran_on;
    std::thread([&] {
        // Queued ahead of the other work, so the second one running shows that an exception does
        // not stop the queue.
        MainThread::post([] { throw std::runtime_error("broken answer"); });
        MainThread::post([&] { ran_on.push_back(std::this_thread::get_id()); });
    }).join();
    EXPECT_THAT(ran_on, IsEmpty());
    frame();
    ASSERT_EQ(ran_on.size(), 1u);
    EXPECT_EQ(ran_on[0], std::this_thread::get_id());
    EXPECT_EQ(callback_errors(), 1);
    // Takes back the one error that this test causes.
    reset_callback_errors();
}

}  // namespace
}  // namespace gb
