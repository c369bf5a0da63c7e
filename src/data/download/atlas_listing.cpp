/*
 * Turns an asset key into an atlas name, and looks a picture up in an atlas description without
 * touching the image itself.
 */
#include "data/download/atlas_listing.h"

#include "platform/content/json_load.h"

namespace gb {

namespace {
constexpr std::string_view kPrefix = "atlases/";
constexpr std::string_view kSuffix = ".json";
}  // namespace

std::string AtlasOf(const ContentReference& reference) {
    const std::string_view asset = reference.asset;
    // The size test refuses a key with no name in it: "atlases/.json" is 13 characters, just the 8
    // and 5 of prefix and suffix.
    if (!asset.starts_with(kPrefix) || !asset.ends_with(kSuffix) || asset.size() <= kPrefix.size() + kSuffix.size())
        return {};
    return std::string(asset.substr(kPrefix.size(), asset.size() - kPrefix.size() - kSuffix.size()));
}

bool AtlasHolds(const std::filesystem::path& description, std::string_view picture) {
    const auto atlas = read_json_file(description);
    if (!atlas || !atlas->is_object()) return false;
    const auto pictures = atlas->find("pictures");
    // The key alone decides; the entry's value is not looked at.
    return pictures != atlas->end() && pictures->is_object() && pictures->contains(picture);
}

}  // namespace gb
