#pragma once
// The holder of a configuration reply; never posted. OnData takes a reply that is a JSON object with an object
// "data", makes it the configuration of the run and saves it; any other reply changes nothing.

#include "net/records/cs_message.h"
#include "net/remote_config/data_remote.h"

namespace gb::QXNetWork {

class CSRemoteConfig : public CSUnnamedMessage {
public:
    RemoteConfigData remoteConfigData;

    // True when the reply was taken.
    bool OnData(std::string_view json);
    Fields OwnFields() const override { return {}; }
    std::string_view ClassName() const override { return "CSRemoteConfig"; }
};

}  // namespace gb::QXNetWork
