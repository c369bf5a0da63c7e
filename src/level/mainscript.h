#pragma once
// The level controller: the moves, the shooter slots and the hand-off after each shot, the swap, and the score,
// next colours and drop pass that the level's other files add. One per level scene, reached through Instance.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "bubble/ball_color.h"
#include "platform/anim/tween.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/color.h"
#include "platform/render/sprite.h"

namespace gb {

class ball;
class Camera;
class creatorBall;
class Image;
class Text;
class UITopBar;
enum class GameState;

class mainscript : public Component {
public:
    static inline Ref<mainscript> Instance;
    static constexpr float kRedMoves = 10;         // the moves counter turns red at or below this
    static constexpr float kGameOverDelay = 2.0f;  // seconds from the last move to the loss
    Ref<Object> boxCatapult;                       // the loaded shooter slot, carrying a Grid
    bool isUsingDragonball = false;
    bool touch = false;  // the booster shop is open over the board
    // The colours in play, keyed 0, 1, ... in the order met on the board.
    static inline std::map<int, BallColor> colorsDict;
    bool firstball = true;   // the next shooter bubble is the level's first
    int maxRow = 0;          // the lowest row that holds a bubble
    bool mapmoving = false;  // the board is moving to the game-over line

    // What the bubbles read and write of the level controller.
    static inline bool StopControl = false;  // the touch lies outside the aiming band; true forbids a release
    float under_amount = -3;                 // the lowest release height
    bool yellowBall = false;                 // the loaded bubble makes a split shot
    bool ballInHand = false;                 // a shooter bubble is loaded
    bool nextShoot = true;                   // the previous shot has been resolved
    std::array<float, 4> itemfree{};         // partner-meter charges: 0 red, 1 green, 2 blue, 3 yellow
    float bottomBorder = -6, leftBorder = -3.6f, rightBorder = 3.6f;
    Ref<ball> ballCurrent;               // the last bubble that stopped
    std::vector<Ref<Object>> animTable;  // the bubbles one hit ripple moves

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
    void SwitchBall();
    void GenerateRandomPath();
    void RenderPathSwitchBall();
    void destroy(Object* bubble);
    void destroyAllballs();
    bool TryGetTurn(const std::string& name, Ref<ball>& found) const;
    void showbuttonpause();
    // A won level has nothing left to pause: both pause buttons go for the rest of the level.
    void hidebuttonpause();
    // Re-registers which bubble occupies each board cell.
    Routine getBallsForMesh();
    // Opens the game's page in the store.
    void Rate();
    // Asks for a rewarded video that grants extra moves.
    void Rewardgetball();

    // The steps between shots: neighbours, the drop pass and the turning obstacles.
    // Every board bubble (layer 9) rebuilds its neighbour list.
    void connectNearBallsGlobal();
    // The drop pass, after _time seconds.
    void DestroyAloneBall(float _time, bool _isCountDown);
    // Called by name after a shot: the switching obstacles (from level 421) and the masks (from level 461) turn.
    void delaymalball();
    void delaymaskball();
    // On levels above 360, every cannon on the board and in view turns to a free cell.
    void canonball();
    // From level 261 every dark cloud on the board switches its look.
    void darkcloudchange();
    // 0.1 s later, the ghosts flip when the board has any.
    Routine IESendChangeBallGhost();

    // Scene references.
    Ref<Object> boxSecond, boxFirst;
    Ref<Object> Balls;      // the container of the board's bubbles
    Ref<Object> TopBorder;  // a group within 0.5 below it hangs
    Ref<creatorBall> creatBall;
    Ref<Object> btnPause, btnPause2;
    Ref<Text> txtMoves;
    Ref<Object> objitemsGroup, Effects, Box_animation, RandomEffect_template, FrezenEffect_template, fish_template,
        Effect_catapult, square, effLightning, expLighting;
    std::array<Ref<Object>, 4> objClean{};  // the partner items' clearing effects, objClean0 .. objClean3

    // Shot gates and switches.
    bool isPaused = false;
    bool isUsingDragon = false;
    bool boosterBreak = false;  // the Super Swap booster: swaps run over three slots
    bool PreGameOver = false;   // the moves ran out and the game-over decision is pending
    bool isHittedUI = false;
    bool isSuper = false;
    int count_holo = 0;
    BallColor LastColor = BallColor::random;  // the loaded bubble's colour before a booster changed it
    BallColor effect_color = BallColor::random;
    // The ten combined partner-item tags, in this order.
    std::vector<std::string> itemsCombined{"item_r_g", "item_r_b",   "item_r_y",   "item_g_b",   "item_g_y",
                                           "item_b_y", "item_r_g_b", "item_r_b_y", "item_r_g_y", "item_g_b_y"};
    std::map<std::string, Ref<ball>> ballSpecialfinded;

    // The swap paths.
    std::vector<glm::vec3> arrPathMove_1{{-1.33f, -2.66f, 0}}, arrPathMove_2{{-1.33f, -2.66f, 0}};
    int pointCount = 2;
    float pathLength = 0.5f;
    float pointDeviation = 0.25f;
    std::vector<glm::vec3> path;
    glm::vec3 rootPosition{0}, desPosition{0};

    // Score, stars, combos and the freed-target counter (level_score.cpp).
    int score = 0;
    int stars = 0;
    int _ComboCount = 0;
    int TargetCounter = 0;
    int yellowScore = 0, yellowOrder = 0;
    Ref<Text> txtScoreTopbar, txtScoreTopbarX, txtTargetTopbar, txtTargetTopbarX;
    Ref<Image> imgTarget, imgTargetX;
    std::vector<SpriteRef> lstSprTargets;  // 0 ordinary levels, 1 to 4 the partner levels 4, 7, 14, 17
    Ref<gb::UITopBar> UITopBar, UITopBarIPX;
    bool isIphoneX = false;  // the tall-screen layout
    bool IsIphoneX() const { return isIphoneX; }
    Ref<Object> CanvasScore;  // parent of every floating text; a screen canvas's rectangle
    Ref<Camera> cam;          // the level camera; the main camera when unset
    // Templates of the floating texts and effects, by name.
    std::string popScore_template, popupScore_plus, emotionDrop, popBaby_template;
    Ref<Object> popBabyAt;  // where the rescued text rises from, clear of the cannon character; unset: the kitten
    std::vector<std::string> arrEmotion_Pref;

    int Score() const { return score; }
    // Writes the active score texts, stores the value and updates the bar and the stars.
    void set_Score(int value);
    void updateStar();
    virtual void SetStar(int n);
    int ComboCount() const { return _ComboCount; }
    void set_ComboCount(int value) { _ComboCount = value; }
    int TargetCounter2() const { return TargetCounter; }
    // Stores the count and rewrites the active target texts, shown within 0 and the target number.
    void set_TargetCounter2(int value);
    void CheckTarget();
    // Floating points at a world position; with plus the value is first added to the score.
    void PopupScoreforBall(int value, glm::vec3 pos, bool plus, int scaletext);
    // The points of a dropped or caught bubble, paid already: like points on the same spot add up in one text.
    void PopupDropScore(int value, glm::vec3 pos);
    void PopupScore(int value, glm::vec3 pos, bool limitsound) { (void)value, (void)pos, (void)limitsound; }
    void ShowScoreCombo(int value, std::string txt, glm::vec3 pos, bool limitSound);
    Routine ShowScore_Combo(int value, std::string txt, glm::vec3 pos, bool limitsound);
    // A world point as an anchored position on the canvas rectangle.
    static glm::vec2 WorldToCanvasPosition(const Object& canvas, const Camera& camera, glm::vec3 position);
    // Puts a floating text or effect under the score canvas at the canvas point of a world position.
    void PlaceOnCanvas(Object& shown, glm::vec3 world);
    void Popupbabysave(glm::vec3 pos);
    void delayPopBabysave(glm::vec3 pos);
    Routine DelaydestroyPop(Ref<Object> obj, float time);
    void ScoreYellow(int value);
    void ScoreYellowPlus();
    void ShowEffComboNoraml(glm::vec3 pos);
    Routine IEShowTextEffext(glm::vec3 pos);
    Routine ShowScore_Plus(int value, glm::vec3 pos, bool limitsound);

    // The next shooter colours (next_ball_colors.cpp).
    bool GetColorsInGame();
    void SetColorsForNewBall(std::string_view label);
    Routine checkcoloringame();
    Ref<Object> createFirstBall(glm::vec3 vec, std::string_view label);
    Ref<Object> createFirstBall(glm::vec3 vec, BallColor color);
    Ref<Object> createFirstBall(glm::vec3 vec, const std::vector<BallColor>& colors);
    Ref<Object> createFirstBallAuthority(glm::vec3 vec, const std::vector<std::pair<BallColor, int>>& weights);
    Ref<Object> createFirstBallAuthority(glm::vec3 vec, BallColor color);
    static bool findInArray(const std::vector<Ref<Object>>& list, const Object* obj);
    static int findMatch(const std::vector<int>& chances);

    // Detached groups, freed targets and the death bubble (drop_pass.cpp, freed_targets.cpp).
    std::vector<Ref<Object>> controlArray;
    bool existColorball = false, existCloudball = false, has_fall = false;
    int baby_save = 0;
    bool gotodie = true;
    std::vector<bool> stt_pos = std::vector<bool>(34, false);
    std::string Baby_template, Explode_template;
    std::vector<std::string> Explode_pref;
    Routine destroyaloneball(float delay, bool isCountDown);
    void destroy(const std::vector<Ref<Object>>& group);
    // tint, when given, colours the effect's tinted emitters (a plain bubble's burst takes its colour).
    void explode(int id, glm::vec3 position, bool limitsound, float time, std::optional<Color> tint = {});
    void Babysave(glm::vec3 position, BallColor colour, int ID);
    void Babysave(glm::vec3 position, int ID) { Babysave(position, BallColor::random, ID); }
    void GotoDie(glm::vec3 position);
    void explodeToDie(glm::vec3 position);
    Object* EffectParent() const;
    void CheckDownMap();
    // From level 51 the colour-changing bubbles take a colour in play; then the deepest row is brought up to the
    // lowest bubble and the countdowns and plants near it are armed.
    void randColorball();
    void destroyAloneCloud(const std::vector<Ref<Object>>& group);
    void CheckBallCountDown();

    // What the pop and fall steps read and write.
    int countOfPreparedToDestroy = 0;  // size of the last matched group
    bool canShoot = true;
    float timetodie = 0;                     // size of the group being popped
    std::vector<Ref<ball>> listBallActived;  // item bubbles whose clear is pending or running
    // The burst of a balloon of that kind at a world point; nothing without a template.
    virtual void SpawnBalloonDie(glm::vec3 pos, BallColor color);
    void DestroyBalloon(std::vector<Ref<Object>> list);

    // The in-level boosters (booster_effects.cpp, booster_freezes.cpp, shooter_swap.cpp, loaded_booster.cpp).
    // Telescope: the longer aim line, with its notice, use count and bar highlight.
    void showmoreway();
    // The longer aim line alone, which the first levels give without a booster (none on level 13).
    virtual void ShowMoreWayLevel1To15();
    // Super Swap: the crate of the third slot opens; the callers set boosterBreak.
    void showThreeball();
    // The freezes turn the minus-move, death, or meter-emptying and countdown bubbles into plain bubbles.
    void lockdevil();
    void lockdead();
    void locksubholo();
    // The freeze effect on a bubble for 2 s.
    void LockBallEffect(Object& obj);
    static bool CheckBallLockSubHolo(BallColor _ball);  // a countdown kind, 109 to 117
    // The swap of the loaded and the next bubble, and the rotation of three slots under Super Swap.
    void ChangeBoost();
    void ChangeThreeBoost();
    // The notices of the items a newly loaded bubble carries; fewer than four flags post nothing.
    void ChangeEffect(const std::array<bool, 4>& arrayBoost);
    void ApplyEffect(int idType);  // by partner item index
    void StopEffect();
    // Queries on the loaded bubble.
    bool CheckBoosterBall();               // it carries a partner item
    bool CheckBoosterBallCombine(int id);  // its combined item tag holds the item of BoostType id
    // Cancelling a loaded rainbow or Poseidon bubble: true when none is loaded or it was cancelled. Only a bubble
    // taken from a stock goes back to it.
    bool CheckRainbow();
    bool CheckDragon();
    bool CheckRainbowNormal();
    bool CheckRainbowDailyChallenge();
    bool CheckDragonNormal();
    bool CheckDragonDailyChallenge();
    // Whether the loaded rainbow or Poseidon bubble was taken from a stock, rather than given by a mini game, a
    // tutorial level or four partner items.
    bool LoadedFromStock(const ball& loaded) const;
    void EnableEffectCatapult();
    // The dark square over the board for 4 s, restarted by each new Poseidon bubble.
    void FunctionTurnOnBlackSquare();
    Routine TurnOnBlackSquare();
    // Holds the level in WaitForItem for the Poseidon act, then hands it back to Playing unless it is won.
    void Dragon(glm::vec3 pos);
    void EnableAfterDragon();
    static constexpr float kPoseidonHold = 5.0f;  // seconds

    // Partner item charges and firing (item_charges.cpp). Item index: 0 red, 1 green, 2 blue, 3 yellow.
    // A tap on item button i: a full item is fired onto the loaded bubble, an empty one leads to the shop.
    void clickItemFree(int idtypeboost);
    void RedBoosterClick();
    void GreenBoosterClick();
    void BlueBoosterClick();
    void YellowBoosterClick();
    // Puts item i on the loaded bubble half a second after its flight has arrived, and hands play back.
    Routine applyboost(int idtypeboost);
    // Announces a new charge of item id to its gauge, when its button is shown.
    void addtofullitem(int id);
    // Fills item id at once.
    void fullholo(int id);
    // Drains every charged gauge (the meter-emptying bubble has burst).
    void emtyholo();
    virtual void SetDefaultAllItemPartner();
    virtual void SetDefaultItemPartner(int _id);
    void NotEnoughItem(int _idTypeBoost);
    void CheckTutorial(int count, int maxCombine, bool turnOffArrow, int id);
    // The loaded bubble already carries item boosterID.
    bool CheckBoosterBall(int boosterID) const;
    void CheckFirstOpenItem();
    Routine IECheckItem();
    // Where item i's button stands in the world (0 to 3); on the design screen, its flight's start. The buttons keep
    // to the screen's sides, so on other shapes they stand elsewhere.
    glm::vec2 ItemButtonWorld(int i) const;
    // Where each item's flight effect starts, next to its button (world units).
    static constexpr std::array<glm::vec2, 4> kItemFlightStart{
        {{-3, -2.65f}, {-3.08f, -1.06f}, {3, -2.63f}, {3, -1.05f}}};
    // The drained gauges' effects start at the buttons (canvas units).
    static constexpr std::array<glm::vec2, 4> kItemCleanStart{{{-337, -227}, {-323, -121}, {332, -283}, {332, -116}}};

    // Board obstacles between shots (board_obstacles.cpp).
    std::string balloonDie;               // the pooled template of a balloon's burst
    std::string randomEffect, malEffect;  // the pooled effects of a colour change and of a mal switch
    void RandomBallEffect(ball& bubble);
    void changMalEffect(ball& bubble);
    // Schedule delaymalball after 0.5 s and delaymaskball after 0.7 s.
    void changeMalBall();
    void ChangeMask();
    // Every active plant of the board takes a turn.
    void CheckConvelvoBall();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

private:
    // Turns the loaded bubble back into LastColor, ignoring a failure.
    void RestoreLoadedColor(std::string_view reason);
    RoutineHandle m_blackSquare;
    void ShowMoves();
    void RefreshMoves();
    Tween m_pulse;  // the moves counter's pulse while few moves are left
    // Points paid for dropped and caught bubbles just shown, so that like points landing on them add up instead of
    // piling up.
    struct ShownPoints {
        Ref<Object> text;
        glm::vec2 at{0};
        int each = 0;  // the points of one, as each that joined paid
        int value = 0;
        double since = 0;
    };
    std::vector<ShownPoints> m_shownPoints;
    bool AddToShownPoints(int value, glm::vec2 at);
    void ShowPoints(int value, glm::vec3 pos, int scaletext, bool join);
};

}  // namespace gb
