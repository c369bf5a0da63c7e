#pragma once
// A shooter slot: "boxCatapult" holds the loaded bubble, "boxSecond" the next one and "boxFirst" the one after.
// Behaviour follows the object's name. Each frame an empty slot takes the bubble of the slot behind it (boxFirst
// makes new ones), so that in steady play the queue holds as many bubbles as moves are left, at most three.

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class mainscript;
class GamePlay;
enum class GameState;

class Grid : public Component {
public:
    static constexpr float kMoveDelay = 0.15f, kMoveSeconds = 0.5f;
    static constexpr float kFirstLeaves = 0.5f, kSecondLeaves = 0.9f;  // distances at which a slot lets go
    static constexpr int kWinEveryFrames = 10;                         // a bonus bubble every tenth frame

    Ref<Object> busy;                 // the held bubble, or none
    Ref<Object> boxFirst, boxSecond;  // the slots this one takes its bubble from
    // The queue is frozen while a swap animation runs; the launch clears it, a failed launch sets it again.
    static inline bool waitForAnim = false;
    Ref<Object> box;                 // the slot looked at in this frame
    Ref<Object> ball;                // the bubble taken from it
    Ref<Object> objcam;              // the holder of the shooter bubbles
    bool isMoveBoxCapapult = false;  // a bubble is moving into the catapult
    Ref<mainscript> mainScript;
    Ref<GamePlay> gamePlay;
    int pointCount = 2;
    float pathLength = 0.5f, pointDeviation = 0.25f;
    std::vector<glm::vec3> path;
    glm::vec3 rootPosition{0}, desPosition{0};

    Ref<Object> Busy() const { return busy; }
    void set_Busy(Ref<Object> bubble) { busy = bubble; }

    // The end of the catapult's tween, and the timed steps it schedules.
    void BallInHand();
    void setBallInHand();
    void checkYellowBall();
    void afterYellowShoot();
    // The queue after a change of moves.
    void PlusLimitBall();
    void SubLimitBall();
    // A bubble resting on an empty slot is taken.
    void OnTriggerStay(Object& other);
    void GenerateRandomPath();
    void destroy();
    static void setColorTag(Object& bubble);

protected:
    void update() override;

private:
    void Refill();
    void Release();
    bool QueueHolderHasRoom() const;
    bool MakesNextBubble(GameState state) const;
    bool PassedOn() const;
    // A shooter bubble lying on this slot that no slot holds, or none.
    Ref<Object> RestingBubble() const;

    // boxFirst: bubbles made before the level's first launch. A level of one or two moves fills its queue by this
    // count, since the steady rule adds a bubble only while more than two moves remain.
    int m_madeBeforeFirstShot = 0;
};

// The way a bubble moves from one shooter slot to the next: its start, two points stepping aside and up by the
// deviation and a share of the length, and its end.
std::vector<glm::vec3> slot_path(glm::vec3 from, glm::vec3 to, float deviation, float length, int count);

}  // namespace gb
