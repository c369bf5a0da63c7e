#pragma once
// Parsers and small helpers shared by every screen.

#include <string>

namespace gb {

class CoreUtils {
public:
    // A bot's name: a first and a family name joined by one blank.
    // TODO: the services branch fills this in.
    static std::string RandomName() { return "Robin Marsh"; }
};

}  // namespace gb
