#pragma once
// The folder that holds everything the game writes: the preferences, the device identifier, a player's own
// settings.json and the stand-ins' records. Chosen once at start-up, before anything is saved; the driver passes
// --save DIR and tests use temporary folders.

#include <filesystem>
#include <string_view>

namespace gb {

class SaveFolder {
public:
    // $XDG_DATA_HOME/glintbay, else ~/.local/share/glintbay.
    static std::filesystem::path default_path();

    // Uses dir from now on and creates it when missing. False, after one log line, when it can't be made; the
    // folder chosen before stays.
    static bool choose(const std::filesystem::path& dir);

    // The chosen folder, else the default one. Reading it makes nothing: writers call make() first.
    static const std::filesystem::path& path();
    // Makes the folder when missing; false after one log line when it can't be made.
    static bool make();

    // A file inside the save folder.
    static std::filesystem::path file(std::string_view name) { return path() / name; }
};

}  // namespace gb
