// The referral client: the sender of an opening link, and the referred players of the latest reply.

#include <gtest/gtest.h>

#include "net/hx_fb_analytics.h"
#include "platform/core/object.h"
#include "social/social_fixture.h"

namespace gb {
namespace {

// Feeds links and server replies straight to the referral client and reads its public fields.
// Nothing is sent by hand: each reply goes through the same handler that a real answer would use,
// and the client keeps its state between calls within a test.
struct Referral : testing::SocialFixture {
    HX_FB_Analytics& client = Object::create("HX_FB_Analytics").add<HX_FB_Analytics>();
};

TEST_F(Referral, TheSenderIsWhatFollowsTheReferralKey) {
    // A link without the key has to leave the sender empty, and here it must also clear the one
    // found in the link before it.
    for (auto [link, sender] : {std::pair{"https://glintbay.example/invite?referralID=ab12cd34", "ab12cd34"},
                                std::pair{"https://glintbay.example/invite", ""}}) {
        client.GetSenderID(link);
        EXPECT_EQ(client.senderID, sender) << link;
    }
}

TEST_F(Referral, EachSuccessfulReplyReplacesTheReferredPlayers) {
    // The second player has no creation time and is still counted.
    const std::string two = R"({"code":200,"data":{"childs":[{"playerId":"a","created":"1"},{"playerId":"b"}]}})";
    client.OnSharedUsers(two);
    client.OnSharedUsers(two);  // an overlapping read counts nobody twice
    EXPECT_EQ(client.lstSharedUser.size(), 2u);
    // A failed or unreadable reply keeps the two players, even when it carries an empty list of
    // its own.
    for (const char* failed : {"", "nonsense", R"({"code":500,"data":{"childs":[]}})", R"({"code":"x"})"})
        client.OnSharedUsers(failed);
    EXPECT_EQ(client.lstSharedUser.size(), 2u);
    // The code arrives as text here and still counts as success, so the empty list replaces the
    // old one.
    client.OnSharedUsers(R"({"code":"200","data":{"childs":[]}})");
    EXPECT_TRUE(client.lstSharedUser.empty());
}

TEST_F(Referral, NothingIsSharedBeforeAShortLinkExists) {
    // With the domain marked invalid, the long link is still built from the id, but no short link
    // appears, even after a share is tried.
    client.kDomainUriPrefix = HX_FB_Analytics::kInvalidDomain;
    client.OnReferralId(R"({"code":200,"data":{"referralId":"ab12cd34"}})");
    EXPECT_EQ(client.longLink, HX_FB_Analytics::ShareLinkOf("ab12cd34"));
    client.DynamicLinkShare("Come and play");
    run(1);
    EXPECT_TRUE(client.shortLink.empty());
}

}  // namespace
}  // namespace gb
