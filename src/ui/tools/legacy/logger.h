#pragma once
// A debug log that stays quiet until switched on; nothing in the game switches it on.

#include <exception>
#include <string_view>

namespace gb {

class Logger {
public:
    static inline bool isDebug = false;

    static void IsDebug(bool isDb) { isDebug = isDb; }
    static void Print(std::string_view msg);
    static void DebugLog(std::string_view obj);
    static void DebugWarning(std::string_view obj);
    static void DebugError(std::string_view msg);
    static void DebugException(const std::exception& exc);
};

}  // namespace gb
