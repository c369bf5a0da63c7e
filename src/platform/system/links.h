#pragma once
// Hands a web or mail link to the desktop, which opens it in the player's browser or mail program. Only http,
// https and mailto links go out; the link is one argument of the opener, never read by a shell.

#include <string>
#include <string_view>

namespace gb {

class Links {
public:
    // False, after a log line, for a refused link or when the opener can't be started.
    static bool open(std::string_view link);
    static bool allowed(std::string_view link);

    // The program that receives the link as its only argument: xdg-open by default; tests put a recorder here.
    static void set_opener(std::string program);
};

}  // namespace gb
