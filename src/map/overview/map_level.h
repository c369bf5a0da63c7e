#pragma once
// Downloaded map pieces for the level map's sections from the eleventh world on. A section's holder keeps a
// built-in placeholder as its first child until its piece arrives; the view says how a piece is built.

#include <functional>
#include <vector>

#include "data/download/game_managers.h"
#include "platform/core/component.h"

namespace gb {

class MapSingle : public Component {
public:
    int idMap = 0;  // 1-based, into the loaded pieces
    Ref<Object> parent;
    std::function<void(Object& holder, const MapPrefab& piece)> build;

    virtual void SpawnMap();
};

class MapLevel : public Component {
public:
    static constexpr int kFirstDownloadedWorld = 10;  // index of the first section that a piece replaces
    static constexpr int kLevelsBeforePieces = 90;

    std::vector<Ref<MapSingle>> lstMap;  // one per world section

    virtual void SpawnMap();
};

}  // namespace gb
