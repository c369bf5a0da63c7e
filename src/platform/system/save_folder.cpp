/*
 * Settles on one folder for saves and keeps it in a function-local static for the life of the
 * process. choose() replaces it once the new folder exists, path() fills it from default_path() on
 * first use, and make() creates whatever path() gives.
 */
#include "platform/system/save_folder.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/base/log.h"

namespace gb {

namespace {
constexpr const char* kFolderName = "glintbay";

std::optional<std::filesystem::path>& chosen() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

bool make_folder(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir)) {
        log::error("save folder {}: cannot be made ({})", dir.string(), error ? error.message() : "not a folder");
        return false;
    }
    return true;
}
}  // namespace

std::filesystem::path SaveFolder::default_path() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is passed over, and HOME is tried next.
    if (data_home && *data_home == '/') return std::filesystem::path(data_home) / kFolderName;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / kFolderName;
    // Without a home the game still runs; its saves last as long as the temporary folder.
    return std::filesystem::temp_directory_path() / kFolderName;
}

bool SaveFolder::choose(const std::filesystem::path& dir) {
    if (!make_folder(dir)) return false;
    // Stored absolute, so a later change of working directory doesn't move the saves: "a/../b"
    // chosen in /home/p becomes /home/p/b.
    chosen() = std::filesystem::absolute(dir).lexically_normal();
    return true;
}

const std::filesystem::path& SaveFolder::path() {
    if (!chosen()) chosen() = default_path();
    return *chosen();
}

bool SaveFolder::make() {
    return make_folder(path());
}

}  // namespace gb
