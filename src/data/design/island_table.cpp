// The island's unlock level.

#include "data/design/design_readers.h"

namespace gb {

namespace {
// The island's pictures are downloaded only above level 30, so an island that opened earlier would never load.
constexpr int kIslandPicturesFrom = 31;
}  // namespace

void ReadIsland(const TableField& root, DesignTables& tables) {
    tables.YourIslandLevelUnlock = root.at("YourIslandLevelUnlock").integer(kIslandPicturesFrom);
}

}  // namespace gb
