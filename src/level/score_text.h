#pragma once
// How the level writes a score: at least two digits, grouped by thousands with commas (0 is 00, 1234 is 1,234).

#include <string>

namespace gb {

std::string format_score(int value);

}  // namespace gb
