/*
 * Replaces built-in sections with downloaded pieces: MapLevel decides whether and how far to go,
 * and each MapSingle rebuilds its own holder.
 */
#include "map/overview/map_level.h"

#include <algorithm>

#include "data/variable_system.h"
#include "platform/core/object.h"

namespace gb {

void MapSingle::SpawnMap() {
    auto managers = GameManagers::Instance();
    if (!managers || !parent) return;
    const auto& loaded = managers->lstMapPrefabLoaded;
    if (idMap < 1 || idMap > static_cast<int>(loaded.size())) return;
    Object& holder = *parent;
    // Only child 0 is removed, so anything else in the holder must come after it.
    if (holder.child_count() > 0) Object::destroy(holder.child(0));
    if (build) build(holder, loaded[idMap - 1]);
}

void MapLevel::SpawnMap() {
    auto managers = GameManagers::Instance();
    if (!managers || VariableSystem::LevelMax() <= kLevelsBeforePieces) return;
    if (managers->lstMapPrefabLoaded.size() != managers->lstMapPrefabReference.size()) return;
    // With 12 maps loaded, sections 10 and 11 are spawned.
    const int last = std::min(managers->MapAddressableLoad(), static_cast<int>(lstMap.size()));
    for (int i = kFirstDownloadedWorld; i < last; ++i)
        if (lstMap[i]) lstMap[i]->SpawnMap();
}

}  // namespace gb
