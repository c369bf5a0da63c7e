/*
 * Fills in an entry's texts from its level range, the highest level and the cached star table.
 */
#include "map/overview/mini_map_entry.h"

#include <algorithm>
#include <string>

#include "data/data_cache.h"
#include "data/variable_system.h"
#include "map/overview/icon_mini_map.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace gb {

void MiniMapEntry::on_enable() {
    if (!m_setUp) SetUp();
}

void MiniMapEntry::SetUp() {
    m_setUp = true;
    if (iconMap) iconMap->SetTextLevel(minCheck, maxCheck);
    isActive = VariableSystem::LevelMax() >= minCheck;
    // An unreached world keeps the star text its view gave it.
    if (!isActive) return;
    const auto& table = DataCache::dataLevelCache;
    totalStar = 0;
    // Levels beyond the table add no stars. Levels are 1-based, so level 11 reads table[10].
    const int last = std::min(maxCheck, static_cast<int>(table.size()));
    for (int level = std::max(minCheck, 1); level <= last; ++level) totalStar += table[level - 1].Star;
    if (txtCountStar) txtCountStar->set_text(std::to_string(totalStar) + "/" + std::to_string(kStarsPerWorld));
}

void MiniMapEntry::SetMap() {
    if (iconMap) iconMap->SetIconMap();
}

}  // namespace gb
