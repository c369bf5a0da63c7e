#pragma once
// Parsers and small helpers shared by every screen.

#include <string_view>

#include "platform/system/culture.h"
#include "platform/ui/unicode.h"

namespace gb {

class CoreUtils {
public:
    // A decimal integer with an optional sign, blanks around it ignored; 0 for anything else.
    // TODO: the services branch fills this in.
    static int GetInt(std::string_view num) { return culture::parse_int(num).value_or(0); }
    // True for "true" in any letter case, blanks around it ignored; false for anything else.
    // TODO: the services branch fills this in.
    static bool IsBool(std::string_view data) {
        const auto first = data.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) return false;
        const auto last = data.find_last_not_of(" \t\r\n");
        return unicode::lower(data.substr(first, last - first + 1)) == "true";
    }
};

}  // namespace gb
