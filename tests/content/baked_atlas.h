#pragma once
// The pictures of a baked atlas beside the executable, by full name, read as the game reads them; a damaged or
// unreadable atlas is a test failure that names its file, and gives no pictures.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/content/resources.h"
#include "platform/render/atlas.h"
#include "platform/render/bitmap.h"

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
    const auto image =
        parsed.error.empty() ? Bitmap::load_quietly(description.parent_path() / parsed.image) : std::nullopt;
    if (!image || !parsed.fit(image->size)) {
        ADD_FAILURE() << description << ": " << (parsed.error.empty() ? "its image cannot be read" : parsed.error);
        return names;
    }
    for (const auto& entry : parsed.pictures) names.insert(entry.sprite.name);
    return names;
}

}  // namespace gb
