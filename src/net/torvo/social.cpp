// Friends' levels, random players, the leaderboard and the hearts exchanged between friends.

#include "net/torvo/wire.h"
#include "platform/base/log.h"

namespace gb {

using torvo::Encoding;
using Order = torvo::WriteRules::Order;

// The ids are escaped one by one and their commas kept: "12,a b" ends the address with
// ?UserFriends=12,a%20b. An HTTP error status still reaches the callback, since PlainRead holds
// back only network failures.
Routine Torvo::GetInforFriend(const std::string& fbIdFriends, TextCallback callback) {
    return torvo::PlainRead(urlGetInforFriend() + "?UserFriends=" + torvo::EscapeIdList(fbIdFriends),
                            std::move(callback));
}

// Either callback may be empty; PolledRead then logs that outcome instead.
Routine Torvo::GetRandomUser(WebCallback callbackSuccess, WebCallback callbackError) {
    return torvo::PolledRead(urlgetRandomUser(), std::move(callbackSuccess), std::move(callbackError));
}

Routine Torvo::GetLeaderboard(WebCallback callbackSuccess, WebCallback callbackError) {
    return torvo::PolledRead(urlLeaderboard(), std::move(callbackSuccess), std::move(callbackError));
}

// For level 3 and friends "12,34" the body is {"Level":"3","UserFriends":" '12','34' "}. The level
// travels as a string because MemberList writes nothing else. An empty friend list still gives one
// empty pair of quotes.
Routine Torvo::GetLeaderboardByLevel(int level, const std::string& fbIdFriends, TextCallback callback,
                                     const WebCallback& error) {
    (void)error;  // accepted, and never called
    std::string quoted;
    size_t start = 0;
    while (true) {
        const size_t comma = fbIdFriends.find(',', start);
        if (!quoted.empty()) quoted += ',';
        // At the last id comma is npos, and npos - start exceeds what is left, so substr takes the
        // rest. A trailing comma yields an empty last id.
        quoted += "'" + fbIdFriends.substr(start, comma - start) + "'";
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    const std::string body = torvo::MemberList({{"Level", std::to_string(level)}, {"UserFriends", " " + quoted + " "}});
    return torvo::PutWrite(urlLeaderboardByLevel(), body,
                           {.encoding = Encoding::Ascii, .order = Order::Callback, .callback = std::move(callback)});
}

Routine Torvo::GetAllRequest(const std::string& fbId, WebCallback callbackSuccess, WebCallback callbackError) {
    return torvo::PolledRead(urlGetAllRequest() + "?FbId=" + torvo::EscapeQueryValue(fbId), std::move(callbackSuccess),
                             std::move(callbackError));
}

Routine Torvo::SendRequest(std::string fbId, std::string requestData, TextCallback success) {
    // Without an id nothing is sent: the returned task ends at once and success is not called.
    if (fbId.empty()) return torvo::Nothing();
    const std::string body = torvo::MemberList({{"FbId", fbId}, {"FbIdPersonSend", requestData}});
    log::info("data SendRequest:{}", body);
    return torvo::PutWrite(urlsendFriend(), body,
                           {.encoding = Encoding::Ascii,
                            .error_status_fails = true,
                            .order = Order::CallbackThenLog,
                            .callback = std::move(success)});
}

// With no callback and the default order, the reply is only logged; an error status is logged as a
// warning.
Routine Torvo::AskRequest(std::string fbId, std::string requestData) {
    return torvo::PutWrite(urlaskRequest(), torvo::MemberList({{"FbId", fbId}, {"FbIdPersonSend", requestData}}),
                           {.encoding = Encoding::Ascii, .error_status_fails = true});
}

// An HTTP error status does not count as a failure here, so the callback gets the text of such a
// reply too and has to judge it by its content.
Routine Torvo::DeleteAskRequest(std::string fbId, std::string requestData, TextCallback callback) {
    const std::string body = torvo::MemberList({{"FbId", fbId}, {"FbIdPersonSend", requestData}});
    log::info("{}", body);
    return torvo::PutWrite(
        urlDeleteAskRequest(), body,
        {.encoding = Encoding::Ascii, .order = Order::CallbackThenLog, .callback = std::move(callback)});
}

// An error page that happens to say "success" must not grant a heart: an error status is a failure here.
Routine Torvo::DeleteSendRequest(std::string fbId, std::string requestData, TextCallback callback) {
    // Kept in a variable because it is logged before it is sent; the log therefore shows the text
    // as it was before the ASCII conversion in PutWrite.
    const std::string body = torvo::MemberList({{"FbId", fbId}, {"FbIdPersonSend", requestData}});
    log::info("{}", body);
    return torvo::PutWrite(urlDeleteSendRequest(), body,
                           {.encoding = Encoding::Ascii,
                            .error_status_fails = true,
                            .order = Order::CallbackThenLog,
                            .callback = std::move(callback)});
}

}  // namespace gb
