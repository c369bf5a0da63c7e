#pragma once
// The remote configuration as JSON: written whole, in the order of its fields; read leniently, so that a member
// that is missing or of another type keeps its default and a member nobody declares is ignored.

#include <optional>
#include <string>
#include <string_view>

#include "net/remote_config/data_remote.h"

namespace gb {

std::string ToJson(const RemoteConfigData& config);
// Nothing unless the text is a JSON object whose "data" member is an object.
std::optional<RemoteConfigData> ParseRemoteConfig(std::string_view text);

}  // namespace gb
