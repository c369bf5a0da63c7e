#pragma once
// The remote configuration as JSON: written whole, in the order of its fields. Read back, a member that is missing
// keeps its default and a member nobody declares is ignored; a member of another type spoils the whole text.

#include <optional>
#include <string>
#include <string_view>

#include "net/remote_config/data_remote.h"

namespace gb {

std::string ToJson(const RemoteConfigData& config);
// Nothing unless the text is a JSON object whose "data" member is an object whose values have the fields' types.
std::optional<RemoteConfigData> ParseRemoteConfig(std::string_view text);

}  // namespace gb
