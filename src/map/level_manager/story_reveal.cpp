// The first world's reveal during the story: the map's reveal runs it with the story's own walking boss.

#include "boosters/ui_story.h"
#include "map/level_manager.h"
#include "map/world_reveal/boss_move_on_map.h"
#include "map/world_reveal/new_world_reveal.h"
#include "platform/core/object.h"

namespace gb {

void LevelManager::ShowLevelTutorial() {
    auto* reveal = object().get<NewWorldReveal>();
    if (!reveal || !UIStory::instance || !UIStory::instance->animBossMove) return;
    reveal->ShowLevelTutorial(*UIStory::instance->animBossMove);
}

}  // namespace gb
