#pragma once
// The level controller: what the booster inventory applies through it.

#include <array>
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "bubble/ball_color.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class ball;
class creatorBall;
enum class BallColor : int32_t;

class mainscript : public Component {
public:
    // TODO: the level-play branch fills this in.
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
    // TODO: the level-play branch fills these in.
    static inline bool StopControl = false;  // true forbids a release
    float under_amount = -3;                 // the lowest release height
    bool yellowBall = false;                 // the loaded bubble makes a split shot
    bool ballInHand = false;                 // a shooter bubble is loaded
    bool nextShoot = true;                   // the previous shot has been resolved
    std::array<float, 4> itemfree{};         // partner-meter charges: 0 red, 1 green, 2 blue, 3 yellow
    float bottomBorder = -6;
    Ref<ball> ballCurrent;               // the last bubble that stopped
    std::vector<Ref<Object>> animTable;  // the bubbles one hit ripple moves

    // TODO: the level-play branch fills these in.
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
    // TODO: the level-play branch fills these in: the stars (0 to 3) and score of the level just played.
    int stars = 0;
    int score = 0;

    // TODO: the level-play branch fills these in.
    void fullholo(int id) { (void)id; }
    void add10ball() {}
    void showThreeball() {}
    void showmoreway() {}
    void lockdevil() {}
    void lockdead() {}
    void locksubholo() {}
    void EnableEffectCatapult() {}

    // What the match, the pop sequence and the drop pass read and write.
    // TODO: the level-play branch fills these in.
    int countOfPreparedToDestroy = 0;  // size of the last matched group
    int _ComboCount = 0;
    int ComboCount() const { return _ComboCount; }
    void set_ComboCount(int value) { _ComboCount = value; }
    bool canShoot = true;
    int baby_save = 0;                       // targets in the group being popped
    float timetodie = 0;                     // size of the group being popped
    std::vector<Ref<ball>> listBallActived;  // item bubbles whose clear is pending or running
    int yellowScore = 0, yellowOrder = 0;    // running score and count of a split shot
    std::vector<Ref<Object>> controlArray;   // bubbles known to hang from the top during one drop pass
    bool existColorball = false, existCloudball = false;
    Ref<Object> TopBorder;
    Ref<creatorBall> creatBall;

    // TODO: the level-play branch fills these in.
    void randColorball() {}
    void CheckDownMap() {}
    void explode(int id, glm::vec3 pos, bool limitsound, float time) {
        (void)id, (void)pos, (void)limitsound, (void)time;
    }
    virtual void SpawnBalloonDie(glm::vec3 pos, BallColor color) { (void)pos, (void)color; }
    void Babysave(glm::vec3 pos, BallColor color_, int ID) { (void)pos, (void)color_, (void)ID; }
    void GotoDie(glm::vec3 pos) { (void)pos; }
    void emtyholo() {}
    void PopupScore(int value, glm::vec3 pos, bool limitsound) { (void)value, (void)pos, (void)limitsound; }
    void PopupScoreforBall(int value, glm::vec3 pos, bool plus, int scaletext) {
        (void)value, (void)pos, (void)plus, (void)scaletext;
    }
    // After two end-of-frame waits, re-reads the colours in play.
    Routine checkcoloringame();
    // The drop pass: every board bubble not known to hang is walked; detached groups fall or pop.
    Routine destroyaloneball(float _time, bool _isCountDown);
    // Drops a detached group.
    void destroy(std::vector<Ref<Object>> list);
    // Pops a detached group of balloons.
    void DestroyBalloon(std::vector<Ref<Object>> list);
    void CheckBallCountDown();
};

}  // namespace gb
