#pragma once
// The level scene's state holder; empty outside the level and daily-challenge scenes.

#include <string_view>

#include <glm/vec3.hpp>

#include "data/boost_type.h"
#include "platform/base/ordered_map.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace gb {

class bottombar;
class TutorialManager;
class UIYourIslandInGame;
class FormPopupPlay;
class FormPopupWin;
class UIWatchVideoGiftBox;

// TODO: level play fills this in.
enum class GameState {
    Playing = 0,
    Highscore = 1,
    GameOver = 2,
    WaitNextShoot = 3,
    Pause = 4,
    Win = 5,
    WaitForItem = 6,
    WaitAfterClose = 7,
    BlockedGame = 8,
    Tutorial = 9,
    PreTutorial = 10,
    PreOver = 11,
};

class GamePlay : public Component {
public:
    // TODO: level play fills this in.
    static inline Ref<GamePlay> Instance;
    Ref<bottombar> bottombarScr;  // the booster bar; may be absent
    bool isMiniGameYourIsland = false;
    GameState gameStatus = GameState::Playing;
    bool outofmove = false;  // few moves left: the cannon character looks worried
    bool isShooted = false;  // set at each launch
    Ref<TutorialManager> tutorialManager;
    Ref<Object> objLoading;                // the loading cover, hidden once the board is built
    Ref<UIYourIslandInGame> uiYourIsland;  // the island panel of a mini game; may be absent

    // TODO: level play fills these in (WaitAfterClose turns into Playing a second later).
    GameState GameStatus() const { return gameStatus; }
    void set_GameStatus(GameState state) { gameStatus = state; }
    // Shows the loading cover and loads the scene in the background.
    // TODO: level play fills this in (the cover).
    void LoadScene(std::string_view name) { Scenes::load_async(name); }
    // In a duel level, the rival panel's warning when the moves run low.
    void CheckPVPNumberBall() {}

    // TODO: level-flow fills these in; the score and the freed targets use them.
    bool isSuper = false;         // a partner item or Poseidon bubble fired this turn
    bool isUsingItem = false;     // an item is under way
    bool isShowBabytext = false;  // the freed-target text shows at most once in 2 s
    Ref<Object> transTargetPos;   // the places of the freed figures
    Ref<Object> transBabyGr;      // the parent of the freed figures
    glm::vec3 posDropFinal{0};

    // The level's own pre-level popup, win screen and its gift box, and the blocking wait cover; any may be unset.
    // TODO: level play fills these in.
    Ref<FormPopupPlay> formPopupPlay;
    Ref<FormPopupWin> formWin;
    Ref<UIWatchVideoGiftBox> uiWatchVideoGiftBox;
    Ref<Object> objLoadingIAP;
    // The pending free start booster; only the pre-level popup writes it.
    BoostType BoosterFree = BoostType::BlueBallBoost;

    // The level's one-booster shop and booster-information panels.
    // TODO: level play fills these in.
    void ActiveUIBoosterShop(bool state, BoostType type, int coinBuy) { (void)state, (void)type, (void)coinBuy; }
    void ActiveUIBoosterInformation(bool state, const OrderedMap<BoostType, bool>& boosters) {
        (void)state, (void)boosters;
    }
    // One of the audio hub's win clips at random, while sound is on.
    // TODO: level play fills this in.
    virtual void PlaySoundWinLevel() {}
};

}  // namespace gb
