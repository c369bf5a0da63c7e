#pragma once
// The pictures of a baked atlas beside the executable, by full name, read as the game reads them; a damaged or
// unreadable atlas is a test failure that names its file, and gives no pictures.

#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/content/resources.h"
#include "platform/render/atlas.h"

namespace gb {

inline std::set<std::string> baked(const std::string& atlas) {
    const auto folder = Resources::content_folder() / "atlases";
    const auto description = folder / (atlas + ".json");
    std::set<std::string> names;
    auto json = Resources::read_file(description);
    if (!json) {
        ADD_FAILURE() << description << ": cannot be read";
        return names;
    }
    AtlasDescription parsed = parse_atlas(atlas, *json);
    // The PNG's size sits in its header, big-endian, at bytes 16 to 23.
    std::ifstream png(description.parent_path() / parsed.image, std::ios::binary);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    if (!png || !parsed.fit({word(16), word(20)}) || !parsed.error.empty()) {
        ADD_FAILURE() << description << ": " << (parsed.error.empty() ? "its image cannot be read" : parsed.error);
        return names;
    }
    for (const auto& entry : parsed.pictures) names.insert(entry.sprite.name);
    return names;
}

}  // namespace gb
