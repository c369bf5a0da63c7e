#include "level/grid.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>

#include "boosters/bottombar.h"
#include "bubble/ball.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/how_to_draw_line.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "platform/anim/tween.h"
#include "platform/scene.h"

namespace gb {

namespace {
constexpr std::array<std::string_view, 4> kSunTags = {"item_b_y", "item_r_y", "item_g_y", "item_sun"};
constexpr size_t kQueueHolderRoom = 2;  // the shooter holder's children at which no bubble is added
constexpr float kRestingReach = 0.3f;   // a bubble this close to an empty slot rests on it
constexpr int kRainbowLevel = 12;

Grid* SlotOf(const Ref<Object>& slot) {
    return slot ? slot->get<Grid>() : nullptr;
}
Ref<Object> HeldBy(const Ref<Object>& slot) {
    Grid* grid = SlotOf(slot);
    return grid ? grid->busy : Ref<Object>();
}
// The bubbles in the slots, the loaded one first, each once; a shot that has left the cannon waits no more.
std::vector<Ref<Object>> WaitingBubbles(const mainscript& main) {
    std::vector<Ref<Object>> waiting;
    for (const Ref<Object>& slot : {main.boxCatapult, main.boxSecond, main.boxFirst}) {
        const Ref<Object> held = HeldBy(slot);
        const gb::ball* bubble = held ? held->get<gb::ball>() : nullptr;
        if (!held || held->destroying() || (bubble && bubble->setTarget)) continue;
        if (std::find(waiting.begin(), waiting.end(), held) == waiting.end()) waiting.push_back(held);
    }
    return waiting;
}
float Distance2D(const Object& a, const Object& b) {
    return glm::distance(glm::vec2(a.position()), glm::vec2(b.position()));
}
}  // namespace

void Grid::update() {
    if (!mainScript) mainScript = mainscript::Instance;
    if (!gamePlay) gamePlay = GamePlay::Instance;
    if (!mainScript || !gamePlay) return;
    if (!busy) {
        box.reset();
        ball.reset();
        if (waitForAnim) return;
        if (Ref<Object> resting = RestingBubble()) {
            OnTriggerStay(*resting);
            // In the cannon it is in hand as one moved there would be.
            if (busy && object().name() == "boxCatapult") BallInHand();
        }
        if (!busy) Refill();
    } else if (!waitForAnim) {
        Release();
    }
}

void Grid::Refill() {
    const std::string& name = object().name();
    GameState state = gamePlay->GameStatus();
    if (name == "boxCatapult") {
        box = boxSecond;
        ball = HeldBy(boxSecond);
        if (!ball || state == GameState::Win) return;
        busy = ball;
        isMoveBoxCapapult = true;
        // The shot special has left: its button's glow goes with it, unless the next bubble is one too.
        if (gamePlay && gamePlay->bottombarScr) gamePlay->bottombarScr->MarkLoadedBubble(ball.get());
        // A swap still carrying this bubble to the next slot gives way to the move into the cannon.
        tween::kill(*ball);
        tween::move(*ball, object().position(), kMoveSeconds, {.delay = kMoveDelay, .ease = Ease::InCubic})
            .on_complete([self = Ref<Grid>(this)] {
                if (self) self->BallInHand();
            });
    } else if (name == "boxSecond") {
        box = boxFirst;
        ball = HeldBy(boxFirst);
        if (!ball) return;
        if (state == GameState::Win) {
            // A bonus bubble: up it goes, and the slot stays empty.
            if (mainScript->Balls) ball->set_parent(mainScript->Balls.get());
            ball->set_tag("Ball");
            if (auto* b = ball->get<gb::ball>()) b->pushballUP();
            return;
        }
        busy = ball;
        glm::vec2 to(object().position());
        tween::move(*ball, to, kMoveSeconds, {.delay = kMoveDelay, .ease = Ease::OutQuad});
    } else if (name == "boxFirst") {
        if (MakesNextBubble(state)) {
            busy = mainScript->createFirstBall(object().position(), "1");
            if (!gamePlay->isShooted) ++m_madeBeforeFirstShot;
            auto* made = busy ? busy->get<gb::ball>() : nullptr;
            if (!made) return;
            if (gamePlay->isMiniGameYourIsland && VariableSystem::MiniGameMode().find("Rainbow") != std::string::npos) {
                log::info("=============================> Set ball rainbow minigame");
                made->SetBoost(BoostType::RainBow);
            } else if (VariableSystem::levelCurrent == kRainbowLevel) {
                made->SetBoost(BoostType::RainBow);
            }
        } else if (state == GameState::Win && Time::frame % kWinEveryFrames == 0 && LevelData::limitAmount > 0) {
            busy = mainScript->createFirstBall(object().position(), "2");
        }
    }
}

bool Grid::MakesNextBubble(GameState state) const {
    if (state != GameState::Playing) return false;
    if (LevelData::limitAmount > 2) return true;
    return !gamePlay->isShooted && static_cast<float>(m_madeBeforeFirstShot) < LevelData::limitAmount;
}

void Grid::Release() {
    const std::string& name = object().name();
    if (name == "boxCatapult") {
        auto* b = busy->get<gb::ball>();
        if (b && b->setTarget) busy.reset();
    } else if (name == "boxFirst") {
        // A shot released as the next bubble comes in hand sends the cannon after this one while it is still
        // close, and its new move starts late: waiting for the distance, this slot would empty only after that
        // shot has spent its move and would then make no bubble for the move still to come.
        if (Distance2D(*busy, object()) > kFirstLeaves || HeldBy(mainScript->boxCatapult) == busy) busy.reset();
    } else if (name == "boxSecond") {
        if (gamePlay->GameStatus() != GameState::Win && Distance2D(*busy, object()) > kSecondLeaves) busy.reset();
    }
}

void Grid::BallInHand() {
    after(0.3f, &Grid::setBallInHand);
    after(0.5f, &Grid::checkYellowBall);
    after(1.5f, &Grid::afterYellowShoot);
    if (busy)
        if (auto* b = busy->get<gb::ball>()) b->newBall = true;
    Notifications::post("stopAll");
    Notifications::post("play");
}

void Grid::setBallInHand() {
    if (mainScript) mainScript->ballInHand = true;
    isMoveBoxCapapult = false;
}

void Grid::checkYellowBall() {
    if (busy && mainScript) {
        const std::string& tag = busy->tag();
        mainScript->yellowBall = false;
        for (std::string_view sun : kSunTags)
            if (tag == sun) mainScript->yellowBall = true;
    }
    if (HowToDrawLine::Instance) HowToDrawLine::Instance->InitialShoot();
}

void Grid::afterYellowShoot() {
    if (mainScript) mainScript->ScoreYellowPlus();
}

bool Grid::QueueHolderHasRoom() const {
    return !objcam || objcam->child_count() <= kQueueHolderRoom;
}

void Grid::PlusLimitBall() {
    mainscript* main = mainscript::Instance.get();
    if (!main || !GamePlay::Instance || GamePlay::Instance->GameStatus() != GameState::Playing || waitForAnim || busy)
        return;
    const std::string& name = object().name();
    float moves = LevelData::limitAmount;
    if (name == "boxCatapult" && moves > 0 && QueueHolderHasRoom()) {
        log::info("-----------------createBall PlusLimitBall: ");
        busy = main->createFirstBall(object().position(), "push1");
        after(0.3f, &Grid::setBallInHand);
        if (busy)
            if (auto* b = busy->get<gb::ball>()) b->newBall = true;
    } else if (name == "boxFirst" && moves > 1 && QueueHolderHasRoom()) {
        busy = main->createFirstBall(object().position(), "push2");
    } else if (name == "boxSecond" && moves > 2 && QueueHolderHasRoom()) {
        log::info("------------------------- create boxSecond");
        busy = main->createFirstBall(object().position(), "push3");
    }
}

void Grid::SubLimitBall() {
    if (!GamePlay::Instance || GamePlay::Instance->GameStatus() != GameState::Playing || waitForAnim || !busy) return;
    const mainscript* main = mainscript::Instance.get();
    if (!main || PassedOn()) return;
    // A slot keeps its bubble while the moves left cover its place in the queue, counted from the cannon. A bubble
    // on its way to the slot ahead is one bubble, though both slots hold it: counting it twice, the slot behind
    // dropped the bubble that its last move needed and left the level with a move and nothing to shoot.
    const std::vector<Ref<Object>> waiting = WaitingBubbles(*main);
    const auto place = std::find(waiting.begin(), waiting.end(), busy);
    if (place == waiting.end() || static_cast<float>(place - waiting.begin()) < LevelData::limitAmount) return;
    Object::destroy(*busy);
    busy.reset();
}

// A slot lets go of its bubble only once it is far enough: until then the slot it moves into holds it as well, and
// the bubble counts as that slot's, to keep or to drop.
bool Grid::PassedOn() const {
    const mainscript* main = mainscript::Instance.get();
    if (!main || !busy) return false;
    const std::string& name = object().name();
    if (name == "boxCatapult") return false;
    return HeldBy(main->boxCatapult) == busy || (name == "boxFirst" && HeldBy(main->boxSecond) == busy);
}

// The moves granted after a loss put their bubbles where the last slot stands, held by no slot: the slot they rest
// on takes them, so that they move up to the cannon.
Ref<Object> Grid::RestingBubble() const {
    const mainscript* main = mainscript::Instance.get();
    if (!objcam || !main) return {};
    for (Object* child : objcam->children()) {
        const auto* bubble = child->get<gb::ball>();
        if (!bubble || bubble->setTarget || child->destroying() || Distance2D(*child, object()) > kRestingReach)
            continue;
        const Ref<Object> candidate(child);
        const bool held = std::ranges::any_of(std::array{main->boxCatapult, main->boxSecond, main->boxFirst},
                                              [&](const Ref<Object>& slot) { return HeldBy(slot) == candidate; });
        if (!held) return candidate;
    }
    return {};
}

void Grid::OnTriggerStay(Object& other) {
    if (!busy && other.name().find("ball") != std::string::npos) busy = other;
}

void Grid::GenerateRandomPath() {
    if (!boxFirst || !boxSecond) return;
    rootPosition = boxFirst->position();
    desPosition = boxSecond->position();
    path = slot_path(rootPosition, desPosition, pointDeviation, pathLength, pointCount);
}

std::vector<glm::vec3> slot_path(glm::vec3 from, glm::vec3 to, float deviation, float length, int count) {
    std::vector<glm::vec3> path{from};
    for (int i = 1; i <= 2; ++i)
        path.push_back({from.x + deviation * static_cast<float>(i),
                        from.y + (length / static_cast<float>(count)) * static_cast<float>(i), from.z});
    path.push_back(to);
    return path;
}

void Grid::destroy() {
    object().set_tag("Mesh");
    if (busy) Object::destroy(*busy);
}

void Grid::setColorTag(Object& bubble) {
    const std::string& name = bubble.name();
    for (std::string_view warm : {"Orange", "Red", "Yellow"})
        if (name.find(warm) != std::string::npos) bubble.set_tag("Fixed");
}

}  // namespace gb
