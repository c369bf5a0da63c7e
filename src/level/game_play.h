#pragma once
// The level scene's state holder; empty outside the level and daily-challenge scenes.

#include <string_view>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/scene.h"

namespace gb {

class bottombar;
class TutorialManager;

// TODO: the level-play branch fills this in.
enum class GameState { Playing = 0, GameOver = 2, Pause = 4, Win = 5, WaitForItem = 6, WaitAfterClose = 7 };

class GamePlay : public Component {
public:
    // TODO: the level-play branch fills this in.
    static inline Ref<GamePlay> Instance;
    Ref<bottombar> bottombarScr;  // the booster bar; may be absent
    bool isMiniGameYourIsland = false;
    GameState gameStatus = GameState::Playing;
    bool outofmove = false;  // few moves left: the cannon character looks worried
    bool isShooted = false;  // set at each launch
    Ref<TutorialManager> tutorialManager;
    // TODO: the level-play branch fills these in.
    bool isSuper = false;       // the current turn is super for scoring
    bool isUsingItem = false;   // a partner item or booster is being applied
    glm::vec3 posDropFinal{0};  // where the last dropped bubble reached the catch area

    // TODO: the level-play branch fills these in (WaitAfterClose turns into Playing a second later).
    GameState GameStatus() const { return gameStatus; }
    void set_GameStatus(GameState state) { gameStatus = state; }
    // Shows the loading cover and loads the scene in the background.
    // TODO: the level-play branch fills this in (the cover).
    void LoadScene(std::string_view name) { Scenes::load_async(name); }
    // In a duel level, the rival panel's warning when the moves run low.
    void CheckPVPNumberBall() {}
};

}  // namespace gb
