#pragma once
// Text resources of the game by path, as content/ lays them out: "Levels/7" is Levels/7.xml, .json or .txt. The
// override folder (the driver's --content DIR) is searched before the built content folder, which the build places
// beside the executable (<exe dir>/content) and an install in <exe dir>/../share/glintbay.

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace gb {

class Resources {
public:
    static constexpr std::array<std::string_view, 3> kTextExtensions = {".xml", ".json", ".txt"};

    // <exe dir>/content, or where that is missing and the installed one is there, <exe dir>/../share/glintbay.
    static std::filesystem::path default_content_folder();
    static void set_content_folder(std::filesystem::path dir);
    static const std::filesystem::path& content_folder();
    // Searched first; empty for none.
    static void set_override_folder(std::filesystem::path dir);
    static const std::filesystem::path& override_folder();

    // The file of a resource, trying each extension in order in each folder; a name that already ends in one of
    // them is also found as it stands. Nothing, silently, when there is none: a missing tutorial is normal. Names
    // that climb out of the folders ("..", absolute) find nothing.
    static std::optional<std::filesystem::path> find(std::string_view name,
                                                     std::span<const std::string_view> extensions = kTextExtensions);

    // The resource's text, or nothing after one log line naming the resource and the fault.
    static std::optional<std::string> text(std::string_view name);

    // A whole file, or nothing after one log line naming the file and the fault.
    static std::optional<std::string> read_file(const std::filesystem::path& file);
};

}  // namespace gb
