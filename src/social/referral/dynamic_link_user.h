#pragma once
// The referral service's registration record: the installing player and the player whose link brought them.

#include <string>

#include "net/records/cs_message.h"

namespace gb::QXNetWork {

class DynamicLinkUser : public CSUnnamedMessage {
public:
    std::string playerId;
    std::string senderId;    // the sender's referral id; empty when no link opened the app
    std::string senderLink;  // the sender's share link

    Fields OwnFields() const override {
        return {{"playerId", playerId}, {"senderId", senderId}, {"senderLink", senderLink}};
    }
    std::string_view ClassName() const override { return "DynamicLinkUser"; }
};

}  // namespace gb::QXNetWork
