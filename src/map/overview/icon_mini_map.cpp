/*
 * Puts a downloaded picture on an entry and writes its level range; the present picture stays when
 * the id is out of range or the sprite is missing.
 */
#include "map/overview/icon_mini_map.h"

#include <string>

#include "data/download/game_managers.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gb {

void IconMiniMap::SetIconMap() {
    auto managers = GameManagers::Instance();
    if (!managers || !myImage) return;
    const auto& loaded = managers->lstMiniMapLoaded;
    if (idIconMap < 1 || idIconMap > static_cast<int>(loaded.size())) return;
    SpriteRef sprite = loaded[idIconMap - 1].sprite();
    if (!sprite) return;
    myImage->sprite = sprite;
    // Must follow the assignment, as the size comes from the new sprite.
    myImage->set_native_size();
}

void IconMiniMap::SetTextLevel(int minLevel, int maxLevel) {
    if (txtLevel) txtLevel->set_text("Lv: " + std::to_string(minLevel) + "-" + std::to_string(maxLevel));
}

}  // namespace gb
