#pragma once
// The number that older scene objects carry at the end of their names, "gate (3)" or "Level (12)".

#include <optional>
#include <string_view>

namespace gb {

// The name without its closing parenthesis, read as a whole number from `from` on; none when that is no number.
std::optional<int> NameNumber(std::string_view name, size_t from);

}  // namespace gb
