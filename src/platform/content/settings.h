#pragma once
// The game's settings: the built content's settings.json (hosts and keys blank) overridden member by member by a
// settings.json in the save folder. Members are read by dotted path, "game_server.host". A missing member gives the
// fallback; a member of another type gives the fallback after one log line.

#include <cstdint>
#include <string>
#include <string_view>

namespace gb {

class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // Reads both files again. A missing or malformed file gives one log line and is left out. Start-up calls this
    // once the save and content folders are chosen; the first read loads the files if nothing did.
    static void load();
    // Lays a JSON object over the current settings, member by member; source names it in the log line when it is
    // not an object or not JSON. load() does this for each file; tests use it to set one host.
    static bool overlay(std::string_view json_object, std::string_view source);

    static bool has(std::string_view path);
    static std::string text(std::string_view path, std::string_view fallback = "");
    static int64_t integer(std::string_view path, int64_t fallback = 0);
    static double number(std::string_view path, double fallback = 0);
    static bool flag(std::string_view path, bool fallback = false);
};

}  // namespace gb
