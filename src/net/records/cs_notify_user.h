#pragma once
// The start-up announcement: who this device is, sent to the remote service once a run.

#include "net/records/cs_message.h"

namespace gb::QXNetWork {

class CSNotifyUser : public CSUnnamedMessage {
public:
    std::string request_id, player_id, player_name, version, platform, country, timezone;

    CSNotifyUser(std::string request_id, std::string player_id, std::string player_name, std::string version,
                 std::string platform, std::string country, std::string timezone);
    Fields OwnFields() const override;
    std::string_view ClassName() const override { return "CSNotifyUser"; }
};

}  // namespace gb::QXNetWork
