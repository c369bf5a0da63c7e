/*
 * Parses first and replaces the held data only on success, so a bad reply never reaches the
 * configuration manager.
 */
#include "net/records/cs_remote_config.h"

#include "net/remote_config/remote_config_json.h"
#include "net/remote_config_manager.h"

namespace gb::QXNetWork {

bool CSRemoteConfig::OnData(std::string_view json) {
    auto parsed = ParseRemoteConfig(json);
    if (!parsed) return false;
    remoteConfigData = std::move(*parsed);
    RemoteConfigManager::Config(remoteConfigData);
    return true;
}

}  // namespace gb::QXNetWork
