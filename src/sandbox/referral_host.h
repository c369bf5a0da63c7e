#pragma once
// The referral service's stand-in: it registers each install with its referring player, gives every player a
// referral id and lists the players who came through a player's link. Records live in a file of the save folder.
// Safe to call from one thread at a time.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/net/http_request.h"

namespace gb::sandbox {

class ReferralHost {
public:
    static constexpr const char* kFileName = "sandbox_referrals.json";
    // The host that the referral client names when its setting "referral.host" is blank.
    static constexpr const char* kLocalHost = "referral.localhost";

    // access_key: the "access-key" header every request must carry; empty accepts any.
    explicit ReferralHost(std::filesystem::path records = {}, std::string access_key = {});
    ~ReferralHost();

    HttpReply answer(const HttpRequest& request);

private:
    struct State;
    std::unique_ptr<State> m;
};

}  // namespace gb::sandbox
