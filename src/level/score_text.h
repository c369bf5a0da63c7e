#pragma once
// How the level and the win screen write a score: at least two digits, grouped by thousands as the player's
// language groups them (0 is 00, 1234 is 1,234 in English and 1.234 in German).

#include <cstdint>
#include <string>

namespace gb {

std::string format_score(int64_t value);

}  // namespace gb
