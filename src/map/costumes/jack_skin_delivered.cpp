/*
 * The base class's start runs before the skin is set; without the managers, or with a saved skin
 * other than Noel, the normal one is used.
 */
#include "map/costumes/jack_skin_delivered.h"

#include "data/download/game_managers.h"

namespace gb {

void JackSkinDelivered::start() {
    SetupAnimationCanvas::start();
    SetJackSkin();
}

void JackSkinDelivered::SetJackSkin() {
    auto managers = GameManagers::Instance();
    const bool noel = managers && managers->GetHeroSkin() == HeroSkins::Noel;
    const std::string& skin = noel ? noelSkin : normalSkin;
    if (!skin.empty()) SetSkin(skin);
}

}  // namespace gb
