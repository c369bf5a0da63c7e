/*
 * Turns resource names into files by trying the override folder and then the content folder, and
 * reads whole files. Both folders live in one shared record, and the content folder falls back to
 * a default worked out from the executable's place. find() is silent about a miss, while text()
 * builds on it and logs one.
 */
#include "platform/content/resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/base/log.h"

namespace gb {

namespace {
struct Folders {
    // Unset until a caller sets it or content_folder() first needs it and fills in the default.
    std::optional<std::filesystem::path> content;
    std::filesystem::path override_dir;
};

Folders& folders() {
    static Folders f;
    return f;
}

// Resource names come from tables and, now and then, from the network: keep them inside the folders.
bool stays_inside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

bool is_file(const std::filesystem::path& p) {
    // With an error_code the check does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code ignored;
    return std::filesystem::is_regular_file(p, ignored);
}
}  // namespace

std::filesystem::path Resources::default_content_folder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the executable's link cannot be read, the working directory stands in for its folder.
    if (error) return std::filesystem::current_path(error) / "content";
    auto built = exe.parent_path() / "content";
    // An installed game keeps its content in <prefix>/share/glintbay beside <prefix>/bin.
    auto installed = (exe.parent_path() / ".." / "share" / "glintbay").lexically_normal();
    // The built folder wins when both exist and is also the answer when neither does, so the path
    // returned may not exist.
    if (!std::filesystem::is_directory(built, error) && std::filesystem::is_directory(installed, error))
        return installed;
    return built;
}

void Resources::set_content_folder(std::filesystem::path dir) {
    folders().content = std::move(dir);
}

const std::filesystem::path& Resources::content_folder() {
    auto& f = folders();
    if (!f.content) f.content = default_content_folder();
    return *f.content;
}

void Resources::set_override_folder(std::filesystem::path dir) {
    folders().override_dir = std::move(dir);
}
const std::filesystem::path& Resources::override_folder() {
    return folders().override_dir;
}

std::optional<std::filesystem::path> Resources::find(std::string_view name,
                                                     std::span<const std::string_view> extensions) {
    const std::filesystem::path relative(name);
    if (!stays_inside(relative)) return std::nullopt;
    // Folder outranks extension: with the text extensions, Levels/7.txt in the override folder
    // hides Levels/7.xml in the content folder.
    for (const auto* dir : {&override_folder(), &content_folder()}) {
        if (dir->empty()) continue;
        for (auto extension : extensions) {
            auto candidate = *dir / relative;
            // Appends rather than replaces: "Levels/7.5" becomes "Levels/7.5.xml", where
            // replace_extension would give "Levels/7.xml".
            candidate += extension;
            if (is_file(candidate)) return candidate;
        }
        // Tried after the appended names, so for "a.xml" a file "a.xml.xml" in the same folder
        // wins. The name's own extension must be among those asked for: "a.png" is not found as
        // text.
        const auto as_named = *dir / relative;
        for (auto extension : extensions)
            if (relative.extension() == extension && is_file(as_named)) return as_named;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::text(std::string_view name) {
    const auto file = find(name);
    if (!file) {
        log::error("resource {}: not found in {}{}", name,
                   override_folder().empty() ? "" : override_folder().string() + " or ", content_folder().string());
        return std::nullopt;
    }
    return read_file(*file);
}

std::optional<std::string> Resources::read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::error("{}: cannot be read", file.string());
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) {
        log::error("{}: read failed", file.string());
        return std::nullopt;
    }
    return std::move(contents).str();
}

}  // namespace gb
