#include "net/remote_config_manager.h"

#include "net/remote_config/remote_config_json.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"

namespace gb {

const RemoteConfigData& RemoteConfigManager::ConfigData() {
    if (_remoteConfigData) return *_remoteConfigData;
    if (Prefs::has(REMOTE_CONFIG_KEY)) {
        if (auto saved = ParseRemoteConfig(Prefs::get_text(REMOTE_CONFIG_KEY))) {
            _remoteConfigData = std::move(*saved);
            return *_remoteConfigData;
        }
        log::error("saved value {} cannot be read; the default configuration is used until the next download",
                   REMOTE_CONFIG_KEY);
    }
    Config(RemoteConfigData{});
    return *_remoteConfigData;
}

void RemoteConfigManager::Config(RemoteConfigData config) {
    Prefs::set_text(REMOTE_CONFIG_KEY, ToJson(config));
    _remoteConfigData = std::move(config);
}

}  // namespace gb
