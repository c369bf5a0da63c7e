// Hero skins: saved as an id, the seasonal one owned once unlocked.

#include "data/download/game_managers.h"
#include "data/variable_system.h"

namespace gb {

// These ids are what gets saved, so changing a number would change the meaning of existing saves.
// GetHeroSkinType must stay its exact inverse.
int GameManagers::GetHeroSkinID(HeroSkins skin) {
    switch (skin) {
        case HeroSkins::Normal: return 0;
        case HeroSkins::Noel: return 1;
        default: return -1;
    }
}

// An id outside the known ones, such as the -1 that GetHeroSkinID gives, reads back as None.
HeroSkins GameManagers::GetHeroSkinType(int id) {
    switch (id) {
        case 0: return HeroSkins::Normal;
        case 1: return HeroSkins::Noel;
        default: return HeroSkins::None;
    }
}

void GameManagers::SetHeroSkin(HeroSkins skin) {
    VariableSystem::HeroSkin(GetHeroSkinID(skin));
}

HeroSkins GameManagers::GetHeroSkin() const {
    return GetHeroSkinType(VariableSystem::HeroSkin());
}

// Normal needs no unlock, Noel depends on its saved flag, and other values count as not owned.
bool GameManagers::CheckHeroSkinActived(HeroSkins skin) const {
    if (skin == HeroSkins::Normal) return true;
    return skin == HeroSkins::Noel && VariableSystem::HeroNoelSkin();
}

void GameManagers::ActiveHeroSkin(HeroSkins skin) {
    if (skin == HeroSkins::Noel) VariableSystem::HeroNoelSkin(true);
}

}  // namespace gb
