#pragma once
// The eight lists of downloadable content, read from content/Design/downloads.json. Lists are used by position,
// so none may be empty or hold an empty reference; a file that fails gives one log line naming the file and the
// field, and leaves the lists as they were.

#include <string_view>
#include <vector>

#include "data/download/content_reference.h"

namespace gb {

struct ContentReferenceLists {
    std::vector<ContentReference> lstHomeAudioReference;      // menu music
    std::vector<ContentReference> lstGamePlayAudioReference;  // in-level music
    std::vector<ContentReference> lstMapPrefabReference;      // map sections from the eleventh world on
    std::vector<ContentReference> lstMiniMapReference;        // their world-overview pictures
    std::vector<ContentReference> lstBackgroundReference;     // level backgrounds
    std::vector<ContentReference> lstFloorReference;          // level floors
    std::vector<ContentReference> lstTutorialReference;       // tutorial pictures from level 14 on
    std::vector<ContentReference> lstYourIslandReference;     // island pictures
};

inline constexpr std::string_view kContentReferencesFile = "Design/downloads";

bool LoadContentReferences(ContentReferenceLists& lists);
bool ReadContentReferences(std::string_view json, ContentReferenceLists& lists);

}  // namespace gb
