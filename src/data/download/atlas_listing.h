#pragma once
// What a downloaded atlas holds, read from its description alone: its picture is decoded only when first drawn.

#include <filesystem>
#include <string_view>

#include "data/download/content_reference.h"

namespace gb {

// The atlas that the reference's asset describes ("atlases/worlds/reef.json" -> "worlds/reef"); empty for an
// asset that is no atlas description.
std::string AtlasOf(const ContentReference& reference);
// True when the description file lists the picture (a name inside the atlas, "background"); a damaged file gives
// one log line and false.
bool AtlasHolds(const std::filesystem::path& description, std::string_view picture);

}  // namespace gb
