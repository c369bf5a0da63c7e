#pragma once
// A reference to one downloadable asset: the key that the content download fetches, and what it yields once
// fetched: a clip by name ("music/menu_2"), a picture of a downloaded atlas ("worlds/reef/background" from
// "atlases/worlds/reef.json"), or a map section's picture folder ("worlds/reef").

#include <string>
#include <string_view>

namespace gb {

struct ContentReference {
    std::string asset;  // empty for none
    std::string name;   // the asset itself when empty

    bool empty() const { return asset.empty(); }
    const std::string& yields() const { return name.empty() ? asset : name; }

    // A picture of an atlas: its description is the asset.
    static ContentReference Picture(std::string_view atlas, std::string_view picture) {
        return {"atlases/" + std::string(atlas) + ".json", std::string(atlas) + "/" + std::string(picture)};
    }
    // A whole atlas, named by its folder.
    static ContentReference Atlas(std::string_view atlas) {
        return {"atlases/" + std::string(atlas) + ".json", std::string(atlas)};
    }
};

}  // namespace gb
