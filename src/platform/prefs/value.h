#pragma once
// A saved preference: a 32-bit integer, a 32-bit float or a text. A key holds one of them; reading it as another
// kind gives the caller's fallback.

#include <cstdint>
#include <string>
#include <variant>

namespace gb {

using PrefValue = std::variant<int32_t, float, std::string>;

}  // namespace gb
