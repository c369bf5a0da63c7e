/*
 * Hands each line to the listener first, whatever its level, and then prints it through one spdlog
 * logger if it reaches the threshold.
 */
#include "platform/base/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace gb::log {

namespace {
std::function<void(Level, std::string_view)> g_listener;
Level g_threshold = Level::Info;

spdlog::logger& logger() {
    static auto instance = [] {
        auto made = spdlog::stderr_logger_st("glintbay");
        made->set_pattern("%H:%M:%S.%e %L %v");
        // Open to all levels, so that g_threshold alone decides what is printed; spdlog's own
        // default would drop debug lines.
        made->set_level(spdlog::level::trace);
        return made;
    }();
    return *instance;
}

spdlog::level::level_enum to_spdlog(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}
}  // namespace

void write(Level level, std::string_view line) {
    if (g_listener) g_listener(level, line);
    // The line goes in as an argument, so braces in it are printed and not read as a format.
    if (level >= g_threshold) logger().log(to_spdlog(level), "{}", line);
}

void set_listener(std::function<void(Level, std::string_view)> listener) {
    g_listener = std::move(listener);
}
void set_threshold(Level level) {
    g_threshold = level;
}

}  // namespace gb::log
