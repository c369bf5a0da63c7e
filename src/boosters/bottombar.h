#pragma once
// The booster bar under the shooter: one button per bar booster kind, opened for the level's four booster codes,
// with counts from the player's stock (or a replayed daily challenge's own stock, or unlimited in an island mini
// game). Built once per level when the board is ready; a tap goes to the activation rules.

#include <vector>

#include "data/boost_type.h"
#include "platform/core/component.h"

namespace gb {

class AnimationManager;
class BoosterBarBottom;
class Animator;

// The bar booster kind of a level file's booster code: 0 RainBow ... 7 TenBallsBoost; a negative code reads by its
// absolute value, anything above 7 is None.
BoostType GetBoosterType(int code);
// The activation id of a bar booster kind (-1 rainbow, 0 ten moves, 1 Poseidon, ...); -2 outside 4 to 11.
int GetIdBoosterClick(BoostType type);

class bottombar : public Component {
public:
    static constexpr int kPoseidonTutorialLevel = 22;

    Ref<AnimationManager> animationManager;
    Ref<Animator> anim;
    std::vector<Ref<BoosterBarBottom>> lstBooster;  // one per bar booster kind, in layout order
    Ref<Object> bottomBarImg;
    Ref<Object> bottomBarGrid;

    virtual void ActiveEffectUseBooster(BoostType type, bool state);
    // The same by BoostType number (9 rainbow, 10 Poseidon), for the in-level effects.
    void ActiveEffectUseBooster(int id, bool on) { ActiveEffectUseBooster(static_cast<BoostType>(id), on); }
    // The rainbow and Poseidon buttons glow while a bubble of theirs is loaded; the unlimited ones of the lesson
    // levels and the island mini games glow all through once lit.
    void MarkLoadedBubble(const Object* loaded);
    virtual void ActiveBooster(BoostType type);
    virtual void LockBooster(BoostType type);
    virtual void InfinityBooster(BoostType type);
    virtual void CloseBooster(BoostType type);
    virtual void SetBoosterLastSibling(BoostType type);
    virtual void _BoosterClick(BoostType type);

    // Lays the bar out for the level's boosters.
    void resizebottombar();
    // Refreshes every button's count.
    void SetTextBooster();
    void HiddenItem();
    void ShowBackItem();

    void SetBoosterNormal();
    void SetBoosterDailyChallenge();
    void SetTextBoosterNormal();
    void SetTextBoosterDailyChallenge();
    // On the Poseidon tutorial level every booster but the Poseidon stays locked.
    bool CheckLevelLockBooster(BoostType type) const;
    void LockAllItem();
    int GetNumberBoosterDailyChallenge(BoostType type) const;

protected:
    void awake() override;
    void on_destroy() override;

private:
    BoosterBarBottom* find(BoostType type) const;
    void set_bar_shown(bool shown);
};

}  // namespace gb
