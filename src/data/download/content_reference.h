#pragma once
// A reference to one downloadable asset: the key that the content download fetches, and the thing it yields once
// fetched, a clip or a picture by name ("music/menu_2", "worlds/reef/background") or a map section's picture folder.

#include <string>

namespace gb {

struct ContentReference {
    std::string asset;  // "music/menu_2", "atlases/worlds/reef"; empty for none
    std::string name;   // the asset itself when empty

    bool empty() const { return asset.empty(); }
    const std::string& yields() const { return name.empty() ? asset : name; }
};

}  // namespace gb
