#pragma once
// A bubble on the board, in the shooter queue, in the air, popping or falling. Its kind (`InitBall`) decides its tag,
// visual, effects and points through the level scene's kind table. Everything runs on the main thread; positions
// are world units, angles degrees.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "bubble/ball_color.h"
#include "bubble/data.h"
#include "data/boost_type.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigidbody.h"

namespace gb {

class mainscript;
class CheckBallGhost;
struct Tom;

// Components beside `ball` that copy what they need when the bubble is given a kind.
class BallInitListener {
public:
    virtual ~BallInitListener() = default;
    virtual void Init() = 0;
};

// Components beside `ball` told when its fall begins how long its fall effect waits.
class BallFallListener {
public:
    virtual ~BallFallListener() = default;
    virtual void DestroyBall(float _time) = 0;
};

class ball : public Component, public ContactListener {
public:
    using DeathHandler = std::function<void(ball&)>;

    ball();
    ~ball() override;

    // Raised once when the pop or fall has ended; the score keeper listens.
    std::vector<std::pair<int, DeathHandler>> DeathEvent;
    bool isTarget = false;
    bool isIncreaseTarget = false;  // already counted as rescued
    bool isStartFallWin = false, isStartFallOut = false, isStartFall = false;
    bool isdestroy = false;   // the pop has started
    bool setTarget = false;   // in flight toward `target`
    bool findMesh = false;    // the snap search is running
    bool newBall = false;     // the loaded shooter bubble, or a shot not yet settled
    bool notSorting = false;  // a cell that takes it does not link it back; nothing sets it
    bool falling = false;
    bool checkIce = false;  // its pop does not recolour neighbouring ice
    bool isHitTop = false;  // a shot passing dark ghosts found the top border
    // The aim met no bubble on its way to the top border, straight or off one side wall: the shot flies there past
    // bubbles that it only grazes, as the aim line showed.
    bool aimClearToTop = false;
    bool isActiveCountdown = false;
    bool isActiveConvolve = false;
    std::array<bool, 4> arrayBoost{};    // item flags: 0 red (fire), 1 green (tree), 2 blue (water), 3 yellow (sun)
    glm::vec3 target{0};                 // aim point of a flight
    Ref<Object> mesh;                    // the board cell (Box) holding it
    std::vector<Ref<Object>> nearBalls;  // neighbours on the board, at most 6
    data ballData;
    BallColor mainColor = BallColor::random;  // the kind; for chains and locks their underlying colour
    Ref<ball> targetBall;                     // the aim lock: the board bubble the aim ray found
    Ref<ball> targetConvolveBall;
    std::vector<Ref<ball>> lstVinesBall;
    glm::vec3 worldPos{0};    // the release point
    glm::vec3 dropTarget{0};  // its position at release
    bool destroyed = false;
    Ref<Object> Meshes;  // the board's bubble container "-Ball"
    float bottomBorder = 0;
    std::unique_ptr<Tom> bigTom;  // the cannon character's animation record, copied when first active
    bool animStarted = false;
    Ref<Rigidbody> rigid2D;        // while a shooter or flying bubble
    int numbcollision = 0;         // solid contacts so far
    float barie = 0.5f;            // half width of the cannon character's middle zone
    bool isNextBallGhost = false;  // the shot passes dark ghosts
    Ref<mainscript> mainScr;
    Ref<Object> ballShooting, boxtarget;  // a cannon's fired bubble and the cell it aims at
    int id = 0;
    bool isHitMalBall = false;
    bool isCanInto = true;
    Ref<Object> vinesTakeDamage;
    bool isVinesExplode = false, isConvolveExplode = false;
    Ref<Object> convolveBall, vinesBall;

    // Properties.
    BallColor MainColor() const { return mainColor; }
    void set_MainColor(BallColor kind) { mainColor = kind; }
    data BallData() const { return ballData; }
    void set_BallData(data record) { ballData = std::move(record); }
    Ref<Object> Mesh() const { return mesh; }
    void set_Mesh(Ref<Object> cell) { mesh = cell; }
    bool IsTarget() const { return isTarget; }
    void set_IsTarget(bool value) { isTarget = value; }
    bool SetTarget() const { return setTarget; }
    void set_SetTarget(bool value) { setTarget = value; }
    bool NotSorting() const { return notSorting; }
    void set_NotSorting(bool value) { notSorting = value; }
    bool IsActiveCountdown() const { return isActiveCountdown; }
    void set_IsActiveCountdown(bool value) { isActiveCountdown = value; }
    bool IsActiveConvolve() const { return isActiveConvolve; }
    void set_IsActiveConvolve(bool value) { isActiveConvolve = value; }
    bool NewBall() const { return newBall; }
    void set_NewBall(bool value) { newBall = value; }
    bool Falling() const { return falling; }
    void set_Falling(bool value) { falling = value; }
    std::array<bool, 4>& ArrayBoost() { return arrayBoost; }
    bool IsVinesExplode() const { return isVinesExplode; }
    void set_IsVinesExplode(bool value) { isVinesExplode = value; }
    bool Destroyed() const { return destroyed; }
    // True disables the circle collider and hides the visual first.
    void set_Destroyed(bool value);
    // A handler's id, for removing it.
    int add_DeathEvent(DeathHandler handler);
    void remove_DeathEvent(int handlerId);
    void DispatchDeath();

    // Partner item bubbles and their combinations (item_boost.cpp, item_blasts.cpp).
    // Turns the loaded bubble into a partner item, rainbow or dragon bubble.
    void SetBoost(BoostType boostType);
    // Tags the bubble by its item flags and adds the item visual of color.
    void setboostball(BallColor color);
    // A rainbow or dragon bubble taken from a stock (the bar's, or a challenge's), so that cancelling it gives one
    // back; the free ones of the queue and a dragon made of four items give nothing.
    bool loadedFromStock = false;
    // The blasts: a settled item bubble clears its area and pops with it.
    void DestroyAround();
    void DestroyAroundsun();
    void DestroyYellowAround();
    void DestroyColumn();
    void DestroyRow();
    void Destroy3Colum();
    void Destroy3Row(bool water);
    void Destroy5Row(bool water, bool tree);
    // An item bubble reached by a blast starts its own blast a little later.
    void checkItemBall(Object& obj);
    // False for the kinds that no radius, column or row blast takes: iron, mal, chain, reaction and masks.
    static bool CheckTag(std::string_view tag);
    // Plays effect id_exp (or, with random, id_exp or 8) at each cell or bubble of the list.
    void ShowEffect(const std::vector<Ref<Object>>& effect, int id_exp, bool random);
    static void DisableChildObject(Object& obj);
    // Delayed starters of the blasts; nothing in the game calls them.
    void DelayDestroyRow();
    void DelayDestroyColumn();
    void DelayDestroyAround();
    void DelayDestroyAroundSun();
    void DestroyColumn(float _timeDelay);
    void DestroyAround(float _timeDelay);
    void DestroyAroundSun(float _timeDelay);
    void ItemRedGreen();
    void ItemRedBlue();
    void ItemGreenBlue();
    // Starts nothing: a row blast without a delay is DestroyRow itself.
    void DestroyRowNormal() {}

    // Kind (set-up).
    void InitBall(BallColor color, std::string_view _des);
    void initRigid(Rigidbody& rigid) { rigid2D = rigid; }

    // Aiming and launch.
    void TouchMoveDevice();
    void ButtonMouseUp();
    void ButtonMouseDown();
    Routine AllowLaunchBall();
    bool IsPointerOverUI(int fingerId) const;
    Routine Shoot(float s);
    void shootAuto(glm::vec3 vec, glm::vec3 destination);
    void SetYellowBoost(std::array<bool, 4> _boost);
    Routine StartRaycastCheckBallGhost(Ref<ball> targetball, glm::vec2 posStart, glm::vec2 u);
    Routine IERaycastBorder(glm::vec2 posStart, glm::vec2 u);
    void canon_shoot();
    void Shootingball();
    Routine ShootingBall();
    void HideLayer();

    // Flight, stop and snap.
    void StopBall(bool pullto, Ref<Object> otherBall);
    Routine IEPullToMesh(Ref<Object> otherBall);
    Routine AfterReact(bool pulltoMesh, Ref<Object> otherBall, float speed);
    Routine WaitFindTarget(Ref<Object> other);
    void DestroySingle(bool _isWithCloud);
    void DestroyOneBall(bool _isDestroy);
    void ShowHigherLayer();
    void Reactive(bool value) { (void)value; }

    // Board geometry: neighbours, the cell's collider, the hit ripple.
    void connectNearBalls();
    void SetupCollider();
    void PlayHitAnim(glm::vec3 newBallPos, std::vector<Ref<Object>>& animTable);
    // Marks the bubble as rippling and starts its push away from newBallPos.
    void PlayHitAnimCor(glm::vec3 newBallPos, float force, std::vector<Ref<Object>>& animTable);
    void PlayHitAnimCorStart(glm::vec3 newBallPos, float force, std::vector<Ref<Object>>& animTable);
    static bool findInArray(const std::vector<Ref<Object>>& list, const Object* obj);
    static std::vector<Ref<Object>>& addFrom(const std::vector<Ref<Object>>& b, std::vector<Ref<Object>>& b2);
    static Ref<Object> FindInList(const std::vector<Ref<Object>>& list, const Object* obj);

    // True when a bubble within 0.4 (this one included) carries a tag that reacts to a shot beside it.
    bool CheckNearestBallsSpecial() const;
    // Re-seats the bubble into the nearest free cell.
    void CheckChangeBallGhost();

    // Match and pop.
    // The match after the bubble settles: three or more of its colour pop, fewer is a miss.
    void checkNearestColor(bool _isDiceColorChanged);
    // Grows the group b (bubble objects) with this bubble's touching same-coloured bubbles, depth first.
    void checkNextNearestColor(std::vector<Ref<Object>>& b);
    void checkNearestBallNextColor(std::vector<Ref<Object>>& b);
    bool CheckBalloon(std::string_view tag) const;  // a balloon and the plain colour of its name, either way round
    bool CheckBalloon() const;                      // kinds 134 to 139
    bool CheckBallWithTag(std::string_view _tag, std::string_view _value1, std::string_view _value2) const;
    bool CheckLockBall(const Object& _obj) const;
    bool CheckSpecialBall() const;
    static bool checkNotItemBall(const Object& obj);
    // Pops the group b one bubble every 0.01 s; the sequence runs on the level controller, so it ends even when
    // this bubble is gone first.
    void destroy(std::vector<Ref<Object>> b, bool isCanInto, bool _isRainbow);
    void DestroyBalloon(std::vector<Ref<Object>> b, bool isCanInto);
    void DestroyList(std::vector<Ref<Object>>& b);
    std::vector<Ref<Object>> SortList(std::vector<Ref<Object>> b);
    static float distance(const Object& a, const Object& b);
    void growUp(bool limitsound, bool limitpop, int limittime, int scaletext, bool _isDestroy, bool _isBalloon);
    Routine Explode(bool limitsound, bool limitpopup, int limit_time, int scaletext, bool _isDestroy, bool _isBallon);
    void growUpDelayed();
    void growUpPlaySound();
    void destroy();
    static void destroy(Object& obj);
    void ShowPopupScore(int scoreCounter, glm::vec3 pos_);
    Routine ShowPopupScoreforball(int scaletext);
    void CreateNewBall(BallColor _ballColor);
    void CanceltouchedSide() { touchedSide = false; }
    bool touchedSide = false;  // nothing reads it

    // Detachment and fall.
    // The walk towards the top; true when it reached the top or the attached set; b keeps a detached group.
    bool checkNearestBall(std::vector<Ref<Object>>& b);
    bool CheckTagCloud() const;
    void StartFall(bool soundlimit, float time_explore);
    Routine IEExplodeFall(float time, bool soundlimit);
    void StartFallOut(bool soundlimit);
    Routine IEExplodeFallOut(float time, bool soundlimit);
    void pushballUP();
    void StartFall_win();
    void ExplodeFallWin();
    void StartFallByDragon(glm::vec3 end_position, bool soundlimit, float time_explore);
    // A dropped target's count; nothing calls it by this name.
    void ResetTarget();
    // The reactions of a bubble at rest with its special neighbours.
    void checkNearestBallsItems();
    double startTime = 0;

    // Turn-based obstacles.
    Routine IECdBall();  // the countdown tick after a miss
    // True when the bubble touches a turtle, which it then breaks.
    bool CheckTurtle();
    // The turtle takes the colour of a neighbour other than the shot, or one of the colours in play.
    void breakTurtle(ball& shot);
    // Ice and gifts beside a popped bubble react to the popped kind's colour.
    void checkNextBallItem(BallColor color);
    void ChangeNextBall(int col);
    static BallColor GetIceBallColor(BallColor _color);
    void UnboxGift();
    Routine IEDelayChangeBall(int id);
    Routine checkNextBallLock(float z);  // z: the lock's visual turn as a rotation quaternion's z
    Routine IECheckBallDice(float _time);

    // Once a shot has settled: an item, rainbow or dragon bubble starts its action (true); false sends the shot to
    // the ordinary neighbour check.
    bool ItemBall();

    // Rainbow and dragon bubbles (rainbow_dragon.cpp).
    // SetBoost's rows for the two: records the plain colour to restore, makes the bubble kind 79 or 80 and marks
    // the booster in use on the bar. Other types do nothing here.
    void LoadRainbowOrDragon(BoostType boostType);
    // A settled rainbow or dragon starts its clearing; false for every other tag.
    bool RainbowOrDragonSettles();
    // The rainbow pops every colour group within its reach, with the ice, locks and gifts there.
    void DestroyRainBow();
    // The twelve colour tags that a rainbow eats.
    static bool CheckBallRainbowDestroy(std::string_view _tag);
    // The dragon's strike: 9.2 s from the settle to popping every board bubble below a line 2.85 above it.
    Routine DestroyDragon();

    // Vine and convolve plants: a plant wraps one neighbouring colour bubble a stage further each turn; a stage-2
    // bubble no longer matches until it is freed. The plant's turn runs 0.4 s after a shot settles.
    void ConvolveOn();
    void ConvolveOff();
    void ConvolveTakeDamage();
    ball* GetVinesBallTakeDamage();
    bool CheckVinesBallTakeDamage(const ball* _parent) const;
    static bool CheckParentTakeDamage(const std::vector<Ref<Object>>& b, const ball& _convolve);
    Routine IEConvelvoCheckRun(std::vector<Ref<Object>> b);
    void VinesExplodeColor();
    static void VinesExplode(const std::vector<Ref<Object>>& b);
    void ConvolveExplode(ball& _attackBall);  // a shot settled beside the plant and is consumed
    void ConvolveExplode();                   // the plant popped in a group
    Routine IEConvolveExplode(bool _isShoot);
    void ConvolveScanAllVinesNear();
    Routine IEVinesReload(float _time);
    Routine IEConvolveBallReload(float _time);
    void VinesBallReload(float _time);
    void ConvolveBallReload(float _time);
    void SetConvelvoParent(ball& _parent);
    bool CheckVinesBall() const;   // kinds 148 to 159
    bool CheckVinesBall2() const;  // the fully wrapped stage, odd kinds 149 to 159

protected:
    void awake() override;
    void start() override;
    void update() override;
    void fixed_update() override;
    void on_collision_enter(const Contact& contact) override;
    void on_trigger_enter(const Contact& contact) override;

private:
    // The aim-lock search from p along u; true when its first ray met a bubble.
    bool FindAimLock(glm::vec2 p, glm::vec2 u, bool sideBubble);
    // The mirrored aim of a shooter at p that meets no bubble ahead.
    void AimMirrored(glm::vec2 p, glm::vec2 u, bool sideBubble);
    void PutBallPose();
    Routine IEShootingball();
    void SetColliderEnabled(bool circle, bool on);
    void JudgeContact(Object& other);
    bool HasAimLock() const;
    Routine IEHitAnim(glm::vec3 newBallPos, float force);
    // Switches the cells around the contacted bubble's cell, or every cell when it has none.
    void SwitchCellsAround(const Ref<Object>& otherBall, bool on);

    int m_nextHandler = 1;
};

// A split shot's side bubble: where it starts (0.8 along the aim from the bubble at `from` towards the release
// point) and its aim point, the rest of the aim turned by `angle` radians counter-clockwise, no lower than -1.9.
struct SplitShot {
    glm::vec3 start;
    glm::vec3 destination;
};
SplitShot split_shot(glm::vec3 release, glm::vec3 from, float angle);

}  // namespace gb
