#pragma once
// The level controller: what the booster inventory applies through it.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "bubble/ball_color.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"

namespace gb {

class ball;
class Camera;
class creatorBall;
class Image;
class Text;
class UITopBar;

class mainscript : public Component {
public:
    // TODO: level play fills this in.
    static inline Ref<mainscript> Instance;
    Ref<Object> boxCatapult;  // the loaded shooter slot, carrying a Grid
    bool isUsingDragonball = false;
    bool touch = false;  // the booster shop is open over the board
    // The colours in play, keyed 0, 1, ... in the order met on the board.
    static inline std::map<int, BallColor> colorsDict;
    bool firstball = true;   // the next shooter bubble is the level's first
    int maxRow = 0;          // the lowest row that holds a bubble
    bool mapmoving = false;  // the board is moving to the game-over line

    // What the bubbles read and write of the level controller.
    // TODO: level play fills these in.
    static inline bool StopControl = false;  // true forbids a release
    float under_amount = -3;                 // the lowest release height
    bool yellowBall = false;                 // the loaded bubble makes a split shot
    bool ballInHand = false;                 // a shooter bubble is loaded
    bool nextShoot = true;                   // the previous shot has been resolved
    std::array<float, 4> itemfree{};         // partner-meter charges: 0 red, 1 green, 2 blue, 3 yellow
    float bottomBorder = -6;
    Ref<ball> ballCurrent;               // the last bubble that stopped
    std::vector<Ref<Object>> animTable;  // the bubbles one hit ripple moves

    // TODO: level play fills these in.
    void ChangeLimitCount(int count);  // adds to the remaining moves, never below 0
    void addtofullitem(int id) { (void)id; }
    void FunctionTurnOnBlackSquare() {}
    // The hand-off after a shot has snapped into the board.
    void CheckBall(ball& shot);
    // Every board bubble (layer 9) rebuilds its neighbour list.
    void connectNearBallsGlobal();
    // The drop pass, after _time seconds.
    void DestroyAloneBall(float _time, bool _isCountDown);
    // Called by name after a shot: the switching obstacles and the masks turn.
    void delaymalball() {}
    void delaymaskball() {}
    // On levels above 360, every cannon on the board and in view turns to a free cell.
    void canonball();

    // TODO: level play fills these in.
    void fullholo(int id) { (void)id; }
    void add10ball() {}
    void showThreeball() {}
    void showmoreway() {}
    void lockdevil() {}
    void lockdead() {}
    void locksubholo() {}
    void EnableEffectCatapult() {}

    // TODO: level-flow fills these in; the next colours, the score and the drop pass use them.
    Ref<Object> boxSecond, boxFirst;
    Ref<Object> Balls;      // the container of the board's bubbles
    Ref<Object> TopBorder;  // a group within 0.5 below it hangs
    Ref<creatorBall> creatBall;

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
    bool isIphoneX = false;
    Ref<Object> CanvasScore;  // parent of every floating text; a screen canvas's rectangle
    Ref<Camera> cam;          // the level camera; the main camera when unset
    // Templates of the floating texts and effects, by name.
    std::string popScore_template, popupScore_plus, emotionDrop, popBaby_template;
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
    void explode(int id, glm::vec3 position, bool limitsound, float time);
    void Babysave(glm::vec3 position, BallColor colour, int ID);
    void Babysave(glm::vec3 position, int ID) { Babysave(position, BallColor::random, ID); }
    void GotoDie(glm::vec3 position);
    void explodeToDie(glm::vec3 position);
    Object* EffectParent() const;
    // TODO: level-flow and the obstacles fill these in (the board's move, random colours, clouds, countdowns).
    void CheckDownMap() {}
    void randColorball() {}
    void destroyAloneCloud(const std::vector<Ref<Object>>& group);
    void CheckBallCountDown();

    // What the pop and fall steps read and write.
    // TODO: level play fills these in.
    int countOfPreparedToDestroy = 0;  // size of the last matched group
    bool canShoot = true;
    float timetodie = 0;                     // size of the group being popped
    std::vector<Ref<ball>> listBallActived;  // item bubbles whose clear is pending or running
    virtual void SpawnBalloonDie(glm::vec3 pos, BallColor color) { (void)pos, (void)color; }
    void emtyholo() {}
    void DestroyBalloon(std::vector<Ref<Object>> list);
};

}  // namespace gb
