#pragma once
// The game's log. Lines go to standard error; tests may also collect them.

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace gb::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void warn(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

// Also hands every line to the listener until it is replaced; an empty function removes it.
void set_listener(std::function<void(Level, std::string_view)> listener);
// Lines below this level are dropped; Info by default.
void set_threshold(Level level);

}  // namespace gb::log
