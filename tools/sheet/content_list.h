#pragma once
// What the build baked: atlas names ("kit", "characters/jack") and skeleton names, sorted.

#include <filesystem>
#include <string>
#include <vector>

namespace gb::sheet {

std::vector<std::string> list_atlases(const std::filesystem::path& atlas_folder);
std::vector<std::string> list_skeletons(const std::filesystem::path& skeleton_folder);

}  // namespace gb::sheet
