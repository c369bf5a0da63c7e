/*
 * Walks a content folder and its subfolders for .json files and turns each path into a name. A
 * folder that cannot be opened gives an empty list, not an exception.
 */
#include "sheet/content_list.h"

#include <algorithm>
#include <system_error>

namespace gb::sheet {
namespace {

std::vector<std::string> list(const std::filesystem::path& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code fault;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, fault);
         !fault && it != std::filesystem::recursive_directory_iterator(); it.increment(fault)) {
        if (!it->is_regular_file() || it->path().extension() != extension) continue;
        // Relative to the folder and without extension: characters/jack.json becomes
        // "characters/jack", with forward slashes on each platform.
        auto relative = std::filesystem::relative(it->path(), folder).replace_extension();
        names.push_back(relative.generic_string());
    }
    // Directory order is unspecified; sorting keeps runs comparable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<std::string> list_atlases(const std::filesystem::path& atlas_folder) {
    return list(atlas_folder, ".json");
}

std::vector<std::string> list_skeletons(const std::filesystem::path& skeleton_folder) {
    return list(skeleton_folder, ".json");
}

std::vector<std::string> list_effects(const std::filesystem::path& effect_folder) {
    return list(effect_folder, ".json");
}

}  // namespace gb::sheet
