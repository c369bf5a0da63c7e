#pragma once
// The remote configuration that the whole game reads: the reply cached for this run, else the saved copy
// ("sc_remote_config"), else the defaults, which are then saved. Readers ask each time they need a value, so a reply
// that arrives later changes only later reads.

#include <optional>
#include <string_view>

#include "net/remote_config/data_remote.h"

namespace gb {

class RemoteConfigManager {
public:
    static constexpr std::string_view REMOTE_CONFIG_KEY = "sc_remote_config";

    // The values of the current configuration; never empty.
    static const DataRemote& Config() { return ConfigData().data; }
    // The whole configuration, envelope included.
    static const RemoteConfigData& ConfigData();
    // Replaces the cache and saves it at once.
    static void Config(RemoteConfigData config);
    // Forgets the cache, so that the next read goes to the saved copy (a new run).
    static void ClearCache() { _remoteConfigData.reset(); }

private:
    static inline std::optional<RemoteConfigData> _remoteConfigData;
};

}  // namespace gb
