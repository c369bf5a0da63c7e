#pragma once
// The faces of the pack popup: one per normal pack (Island, Sea, Ocean, Super) and one for the special packs,
// which shows the gift picture of its kind. A face with a countdown shows the offer's shared countdown, saved
// under the pack's countdown key.

#include <vector>

#include "data/pack.h"
#include "platform/core/component.h"

namespace gb {

class CountDownTimes;

class UIPackFace : public Component {
public:
    PACK type = PACK::None;
    Ref<CountDownTimes> countDown;  // may be empty

    // Shows the face; timeInit is the countdown's length in its own unit.
    virtual void Init(float timeInit);
    virtual void Open();
    virtual void Close();
};

class UIIslandPack : public UIPackFace {};
class UISeaPack : public UIPackFace {};
class UIOceanPack : public UIPackFace {};
class UISuperPack : public UIPackFace {};

class UISpecialGift : public UIPackFace {
public:
    std::vector<Ref<Object>> Gifts;  // one per special kind, RainbowSpecial first
    int index = 0;

    // Takes the kind first; the other faces know theirs from the scene.
    virtual void Init(PACK pack, float timeInit);
    void OpenPack();

private:
    using UIPackFace::Init;
};

}  // namespace gb
