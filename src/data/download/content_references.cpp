/*
 * Fills the eight reference lists from one JSON file. The text is parsed, each list in kLists is
 * read through TableField, and the result replaces the caller's lists only if all of it was good.
 * A fault at any depth arrives as a TableError and is logged with the file's name and the field's
 * path.
 */
#include "data/download/content_references.h"

#include <array>
#include <utility>

#include "data/design/table_field.h"
#include "platform/base/log.h"
#include "platform/content/json_load.h"
#include "platform/content/resources.h"

namespace gb {

namespace {
using List = std::vector<ContentReference> ContentReferenceLists::*;

// Ties each key in the file to its member. A list added to the struct is read only once it has a
// row here, with the array's size raised to match.
constexpr std::array<std::pair<std::string_view, List>, 8> kLists = {{
    {"lstHomeAudioReference", &ContentReferenceLists::lstHomeAudioReference},
    {"lstGamePlayAudioReference", &ContentReferenceLists::lstGamePlayAudioReference},
    {"lstMapPrefabReference", &ContentReferenceLists::lstMapPrefabReference},
    {"lstMiniMapReference", &ContentReferenceLists::lstMiniMapReference},
    {"lstBackgroundReference", &ContentReferenceLists::lstBackgroundReference},
    {"lstFloorReference", &ContentReferenceLists::lstFloorReference},
    {"lstTutorialReference", &ContentReferenceLists::lstTutorialReference},
    {"lstYourIslandReference", &ContentReferenceLists::lstYourIslandReference},
}};

// "music/menu_2", {"atlas": "worlds/reef", "picture": "background"}, or a whole atlas {"atlas": "worlds/reef"}.
ContentReference ReadReference(const TableField& field) {
    if (!field.has("atlas")) {
        const std::string asset = field.text();
        if (asset.empty()) field.fail("names no asset");
        // With the name empty, yields gives the asset itself.
        return {asset, ""};
    }
    const std::string atlas = field.at("atlas").text();
    if (atlas.empty()) field.at("atlas").fail("names no atlas");
    if (!field.has("picture")) return ContentReference::Atlas(atlas);
    const std::string picture = field.at("picture").text();
    // The member is read again for its path: an empty picture in the third floor entry comes out
    // as "lstFloorReference[2].picture: names no picture".
    if (picture.empty()) field.at("picture").fail("names no picture");
    return ContentReference::Picture(atlas, picture);
}

void ReadLists(const TableField& root, ContentReferenceLists& lists) {
    for (const auto& [key, list] : kLists) {
        std::vector<ContentReference>& references = lists.*list;
        references.clear();
        for (const TableField& item : root.list(key)) references.push_back(ReadReference(item));
        // Each list must be there and hold at least one reference, so a group without content
        // cannot be written as an empty list.
        if (references.empty()) root.at(key).fail("is empty");
    }
}
}  // namespace

bool LoadContentReferences(ContentReferenceLists& lists) {
    const auto text = Resources::text(kContentReferencesFile);
    // A file that cannot be read gives false and leaves the lists alone.
    return text && ReadContentReferences(*text, lists);
}

bool ReadContentReferences(std::string_view json, ContentReferenceLists& lists) {
    const auto parsed = parse_json(json, kContentReferencesFile);
    if (!parsed) return false;
    // Read into a fresh object, so that a fault in the last list cannot leave the caller with some
    // lists new and some old.
    ContentReferenceLists read;
    try {
        // The field refers into parsed, which therefore has to live until the lists are read.
        ReadLists(TableField(*parsed, ""), read);
    } catch (const TableError& error) {
        log::error("{}: {}", kContentReferencesFile, error.what());
        return false;
    }
    lists = std::move(read);
    return true;
}

}  // namespace gb
