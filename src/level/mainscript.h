#pragma once
// The level controller: the move counter, the three shooter slots, the shot gates, the colours in play, the freed
// targets, the score and the partner item charges. One per level scene, reached through mainscript::Instance. The
// move count itself is LevelData::limitAmount: the bubbles still to shoot, the loaded one included.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "bubble/ball_color.h"
#include "platform/anim/tween.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"

namespace gb {

class ball;
class creatorBall;
class Image;
class Text;
class UITopBar;
enum class GameState;

class mainscript : public Component {
public:
    static inline Ref<mainscript> Instance;
    static inline bool StopControl = false;  // the touch lies outside the aiming band; true forbids a release
    static inline std::map<int, BallColor> colorsDict;  // the plain colours now on the board, in the order found
    static constexpr float kRedMoves = 10;              // the moves counter turns red at or below this
    static constexpr float kGameOverDelay = 2.0f;       // seconds from the last move to the loss

    // Scene references.
    Ref<Object> boxCatapult, boxFirst, boxSecond;  // the shooter slots, each carrying a Grid
    Ref<Object> Balls;                             // the container of the board's bubbles
    Ref<Object> TopBorder;
    Ref<Object> btnPause, btnPause2;
    Ref<Text> txtMoves;
    Ref<creatorBall> creatBall;
    std::vector<SpriteRef> lstSprTargets;  // target icons by level
    Ref<Text> txtScoreTopbar, txtScoreTopbarX, txtTargetTopbar, txtTargetTopbarX;
    Ref<Image> imgTarget, imgTargetX;
    std::vector<Ref<Object>> arrEmotion_Pref, Explode_pref;  // combo words; pop and burst effects by index
    Ref<Object> CanvasScore;                                 // parent of floating scores and freed targets
    Ref<Object> objitemsGroup, Effects, popupScore_plus, Box_animation, popScore_template, Explode_template,
        RandomEffect_template, FrezenEffect_template, fish_template, popBaby_template, Baby_template, emotionDrop,
        Effect_catapult, square, effLightning, expLighting;
    std::array<Ref<Object>, 4> objClean{};    // the partner items' clearing effects, objClean0 .. objClean3
    Ref<gb::UITopBar> UITopBar, UITopBarIPX;  // the normal and tall-screen top bars
    bool isIphoneX = false;                   // the tall-screen layout

    // Shot gates and switches.
    bool yellowBall = false;  // the loaded bubble makes a split shot
    bool isPaused = false;
    bool isUsingDragon = false;
    bool boosterBreak = false;  // the Super Swap booster: swaps run over three slots
    bool firstball = true;      // the first shooter bubble has not taken the level's first colour yet
    bool PreGameOver = false;   // the moves ran out and the game-over decision is pending
    bool touch = false;         // the booster shop is open over the board
    bool ballInHand = false;    // a shooter bubble is loaded
    bool mapmoving = false;     // the board is scrolling
    bool canShoot = true;
    bool nextShoot = true;  // the previous shot has been resolved
    bool isHittedUI = false;
    bool isUsingDragonball = false;
    std::array<float, 4> itemfree{};  // partner-meter charges: 0 red, 1 green, 2 blue, 3 yellow
    float under_amount = -3;          // the lowest release height
    float bottomBorder = -6, leftBorder = -3.6f, rightBorder = 3.6f;
    int stars = 0;
    int score = 0;
    int TargetCounter = 0;
    bool gotodie = true;                    // a death bubble may still end the level
    Ref<ball> ballCurrent;                  // the last bubble that stopped
    std::vector<Ref<Object>> controlArray;  // bubbles found attached to the top during a drop pass
    std::vector<bool> stt_pos;              // taken freed-target places
    bool existColorball = false, existCloudball = false, has_fall = false;
    bool isSuper = false;
    float timetodie = 0;
    int countOfPreparedToDestroy = 0;
    std::vector<Ref<ball>> listBallActived;
    int count_holo = 0;
    int maxRow = 0;  // the lowest occupied board row
    int baby_save = 0;
    BallColor LastColor = BallColor::random;  // the loaded bubble's colour before a booster changed it
    BallColor effect_color = BallColor::random;
    int yellowScore = 0, yellowOrder = 0;  // split-shot scoring
    int _ComboCount = 0;
    // The ten combined partner-item tags, in this order.
    std::vector<std::string> itemsCombined{"item_r_g", "item_r_b",   "item_r_y",   "item_g_b",   "item_g_y",
                                           "item_b_y", "item_r_g_b", "item_r_b_y", "item_r_g_y", "item_g_b_y"};
    std::vector<Ref<Object>> animTable;  // the bubbles one hit ripple moves
    std::map<std::string, Ref<ball>> ballSpecialfinded;

    // The swap paths.
    std::vector<glm::vec3> arrPathMove_1{{-1.33f, -2.66f, 0}}, arrPathMove_2{{-1.33f, -2.66f, 0}};
    int pointCount = 2;
    float pathLength = 0.5f;
    float pointDeviation = 0.25f;
    std::vector<glm::vec3> path;
    glm::vec3 rootPosition{0}, desPosition{0};

    int Score() const { return score; }
    int ComboCount() const { return _ComboCount; }
    void set_ComboCount(int value) { _ComboCount = value; }
    bool IsIphoneX() const { return isIphoneX; }
    int TargetCounter2() const { return TargetCounter; }
    void set_TargetCounter2(int value) { TargetCounter = value; }

    // The move counter: adds count to the moves (never below 0) and refreshes the counter's text and pulse.
    void ChangeLimitCount(int count);
    // Moves granted by the offers.
    void Addball(int add, bool isForEndGame);
    void add1ball();
    void add10ball();
    void AddMoreBall(int add);
    virtual Routine ResetGamePlayForAddBall(float delay);

    // The hand-off after a shot has snapped into the board; runs in the states ResolvesShotIn allows.
    void CheckBall(ball& shot);
    // Playing, and Pause and WaitAfterClose, since a shot in flight lands in them too.
    static bool ResolvesShotIn(GameState state);
    // The delayed win or game-over decision.
    void delayOver();
    // A new shooter bubble at the position; the label names the caller in the log.
    Ref<Object> createFirstBall(glm::vec3 vec, std::string_view label);

    void SwitchBall();
    void GenerateRandomPath();
    void RenderPathSwitchBall();
    // Every board bubble (layer 9) rebuilds its neighbour list.
    void connectNearBallsGlobal();
    void CheckDownMap();
    void destroy(Object* bubble);
    void destroyAllballs();
    bool TryGetTurn(const std::string& name, Ref<ball>& found) const;
    void showbuttonpause();
    // Re-registers which bubble occupies each board cell.
    Routine getBallsForMesh();
    // Opens the game's page in the store.
    void Rate();
    // Asks for a rewarded video that grants extra moves.
    void Rewardgetball();

    // TODO: the level-play branch's later steps fill these in (boosters, items, obstacles, drops).
    void addtofullitem(int id) { (void)id; }
    void FunctionTurnOnBlackSquare() {}
    void DestroyAloneBall(float _time, bool _isCountDown) { (void)_time, (void)_isCountDown; }
    void delaymalball() {}
    void delaymaskball() {}
    // The cannon bubbles in view fire.
    void canonball();
    void fullholo(int id) { (void)id; }
    void showThreeball() {}
    void showmoreway() {}
    void lockdevil() {}
    void lockdead() {}
    void locksubholo() {}
    void EnableEffectCatapult() {}
    void ChangeBoost() {}
    void ChangeThreeBoost() {}
    void ScoreYellowPlus() {}
    bool CheckBoosterBall() { return false; }  // the loaded bubble carries a partner item
    bool CheckRainbow() { return false; }      // the loaded bubble is a rainbow bubble
    bool CheckDragon() { return false; }
    void darkcloudchange() {}
    Routine IESendChangeBallGhost() { co_return; }
    void CheckTarget() {}
    virtual void SetStar() {}
    virtual void SetDefaultAllItemPartner() {}
    virtual void SetDefaultItemPartner(int id) { (void)id; }
    virtual void SpawnBalloonDie(glm::vec3 position) { (void)position; }
    virtual void ShowMoreWayLevel1To15() {}

protected:
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

private:
    void RefreshMoves();
    Tween m_pulse;  // the moves counter's pulse while few moves are left
};

}  // namespace gb
