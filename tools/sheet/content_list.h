#pragma once
// What the build baked: atlas names ("kit", "characters/jack"), skeleton names and effect names, sorted.

#include <filesystem>
#include <string>
#include <vector>

namespace gb::sheet {

std::vector<std::string> list_atlases(const std::filesystem::path& atlas_folder);
std::vector<std::string> list_skeletons(const std::filesystem::path& skeleton_folder);
std::vector<std::string> list_effects(const std::filesystem::path& effect_folder);

}  // namespace gb::sheet
