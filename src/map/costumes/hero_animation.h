#pragma once
// The costumes screen's hero: his start once, then idle in a loop, dressed in a chosen skin.

#include <string>
#include <vector>

#include "data/design/hero_skins.h"
#include "ui/display/setup_animation.h"

namespace gb {

class HeroAnimation : public SetupAnimationCanvas {
public:
    std::string idle, start;
    std::string eventEndStart;
    std::vector<std::string> skins;  // 0 Normal, 1 Noel

    void Event(const SkeletonEvent& event) override;
    virtual void SetStart();
    virtual void SetIdle();
    // None, or a skin without a name, changes nothing.
    virtual void SetHeroSkin(HeroSkins skin);
};

}  // namespace gb
