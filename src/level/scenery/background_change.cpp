/*
 * Swaps in a downloaded background at the start of the level. SetBackground asks
 * BackgroundIndexFor for an index and leaves the scene's picture alone when the content, the index
 * or the sprite is missing.
 */
#include "level/scenery/background_change.h"

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/random.h"

namespace gb {

int BackgroundChange::BackgroundIndexFor(int level, int idFloor) const {
    if (level >= 1 && level <= kDefaultLevels) {
        // A level without an entry gets 0; among entries for the same level the last wins.
        int index = 0;
        for (const DefaultBackground& entry : lstDefaultBackground)
            if (entry.Level == level) index = entry.idBackground;
        return index;
    }
    if (idFloor < 0 || idFloor >= static_cast<int>(lstBackgroundIndex.size())) return -1;
    const int n = static_cast<int>(lstBackgroundIndex[static_cast<size_t>(idFloor)].lstIndex.size());
    if (n == 0) return -1;
    // A draw of 0 becomes -1 and keeps the scene's picture; a draw of 2 gives index 1.
    return Random::range(0, n) - 1;
}

void BackgroundChange::SetBackground() {
    GameManagers* content = GameManagers::Instance().get();
    // Returning here comes before any draw, so the random stream does not advance.
    if (!content || !content->isBackgroundInGameLoaded || content->lstBackgroundLoaded.empty() || !mySpriteRenderer ||
        lstBackgroundIndex.empty())
        return;
    const int index =
        BackgroundIndexFor(VariableSystem::levelCurrent, GamePlay::Instance ? GamePlay::Instance->idFloor : 0);
    if (index < 0 || index >= static_cast<int>(content->lstBackgroundLoaded.size())) return;
    if (SpriteRef picture = content->lstBackgroundLoaded[static_cast<size_t>(index)].sprite())
        mySpriteRenderer->set_picture(picture);
}

}  // namespace gb
