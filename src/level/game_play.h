#pragma once
// The level scene's state holder; empty outside the level and daily-challenge scenes.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class bottombar;
class UIYourIslandInGame;

// TODO: the level-play branch fills this in.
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
    // TODO: the level-play branch fills this in.
    static inline Ref<GamePlay> Instance;
    Ref<bottombar> bottombarScr;  // the booster bar; may be absent
    bool isMiniGameYourIsland = false;
    GameState gameStatus = GameState::Playing;
    Ref<Object> objLoading;                // the loading cover, hidden once the board is built
    Ref<UIYourIslandInGame> uiYourIsland;  // the island panel of a mini game; may be absent

    // TODO: the level-play branch fills these in (WaitAfterClose turns into Playing a second later).
    GameState GameStatus() const { return gameStatus; }
    void set_GameStatus(GameState state) { gameStatus = state; }
};

}  // namespace gb
