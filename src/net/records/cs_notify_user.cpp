/*
 * Stores the announcement's seven texts and lists them for the JSON.
 */
#include "net/records/cs_notify_user.h"

namespace gb::QXNetWork {

// Inside the parentheses each name means the parameter, which is left moved-from; code added to
// the body should read the member through this.
CSNotifyUser::CSNotifyUser(std::string request_id, std::string player_id, std::string player_name, std::string version,
                           std::string platform, std::string country, std::string timezone)
    : request_id(std::move(request_id)),
      player_id(std::move(player_id)),
      player_name(std::move(player_name)),
      version(std::move(version)),
      platform(std::move(platform)),
      country(std::move(country)),
      timezone(std::move(timezone)) {}

Fields CSNotifyUser::OwnFields() const {
    // These names are the JSON keys, and their order is the order written.
    return {{"request_id", request_id}, {"player_id", player_id}, {"player_name", player_name}, {"version", version},
            {"platform", platform},     {"country", country},     {"timezone", timezone}};
}

}  // namespace gb::QXNetWork
