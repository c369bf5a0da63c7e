#pragma once
// The player's preferences: ints, floats and texts by key. A set touches memory only, so timers may set every
// frame. Changes reach the disk as one transaction at the end of a frame (the loop's Save stage) after flush(), on
// going to the background, on a scene change, on exit, and otherwise about once a second of real time; so a kill
// never keeps half of a frame's changes. Until open() the preferences live in memory only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/value.h"

namespace gb {

class PrefsStore;

class Prefs {
public:
    static constexpr std::string_view kFileName = "prefs.db";

    // Opens the store in the save folder, or in the given file, and hooks it to the loop's Save stage. Values held
    // in memory before are dropped.
    static void open();
    static void open(const std::filesystem::path& file);
    // Writes what is pending and lets the file go; the preferences go on in memory, empty.
    static void close();

    // A key of another kind reads as missing, with an error in the log naming the key (once while the store is open).
    static int32_t get_int(std::string_view key, int32_t fallback = 0);
    static float get_float(std::string_view key, float fallback = 0);
    static std::string get_text(std::string_view key, std::string_view fallback = "");
    static std::optional<PrefValue> get(std::string_view key);
    static bool has(std::string_view key);

    static void set_int(std::string_view key, int32_t value);
    static void set_float(std::string_view key, float value);
    static void set_text(std::string_view key, std::string_view value);
    static void set(std::string_view key, PrefValue value);
    static void erase(std::string_view key);
    static void erase_all();

    // Writes at the end of this frame.
    static void flush();
    // Writes at once, outside the frame (the driver before launch, shutting down). False when the write failed.
    static bool write_now();
    // No file, or another copy of the game holds it.
    static bool in_memory_only();

    // The store itself, for tests.
    static PrefsStore& store();
};

}  // namespace gb
