#pragma once
// The mini-game popup of the playground: the four modes as rows, with today's games of each as read when it opens.

#include <vector>

#include <glm/vec2.hpp>

#include "data/boost_type.h"
#include "ui/forms/form_base.h"

namespace gb {

class TweenSet;
class UIMiniGame;
class UIGodseaMiniGame;
class UIPlayGroundInformation;

class UIPlayGround : public FormBase {
public:
    Ref<TweenSet> popup;  // "Open" and "Close"; the end of "Close" hides the popup
    Ref<Object> rectContent;
    Ref<UIGodseaMiniGame> uiGodsea;
    Ref<UIMiniGame> uiRainbow, uiTelescope, uiSuperSwap;
    Ref<UIPlayGroundInformation> uiPlayGroundInformation;
    bool isVip = false;
    int levelPlayGround = 0;
    glm::vec2 godseaTurn{0}, rainbowTurn{0}, superSwapTurn{0}, telescopeTurn{0};
    std::vector<BoostType> lstBoosterRandom{BoostType::LockDead, BoostType::LockDevil, BoostType::LocksubHolo};
    BoostType boosterRandom = BoostType::None;

    void Open() override;
    void Close() override;
    virtual void Init(bool isLock, bool isVip, int level);
    virtual void _CloseClick();
    virtual void _PlayRandomBoosterClick();
};

}  // namespace gb
