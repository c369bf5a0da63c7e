/*
 * Runs a level from frame to frame: it counts the moves, decides between win and loss, resolves
 * each shot and clears bubbles off the board. The moves left are in LevelData::limitAmount and the
 * freed targets in TargetCounter; update compares both with their goals and sets the state held by
 * GamePlay. A win is set at once, while a loss waits for delayOver, which looks at both numbers
 * again. Moves are granted through ChangeLimitCount, so the number and its display change
 * together. Bubbles being removed leave the board layer first, which hides them from the sweeps
 * that filter on it, and then their ball component carries out the removal.
 */
#include "level/mainscript.h"

#include <algorithm>
#include <cmath>

#include "boosters/tutorial_manager.h"
#include "bubble/ball.h"
#include "bubble/check_active_ball_countdown.h"
#include "daily/form_mission.h"
#include "data/data_cache.h"
#include "data/init_script.h"
#include "data/variable_system.h"
#include "level/box.h"
#include "level/char_controller.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/level_data.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"

namespace gb {

namespace {
constexpr int kBoardLayer = 9;
constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.4f;
const Color kMovesRed{1, 0, 0, 1};
const Color kMovesWhite{1, 1, 1, 1};

// Without a GamePlay the level counts as Playing, and SetState below does nothing.
GameState State() {
    return GamePlay::Instance ? GamePlay::Instance->GameStatus() : GameState::Playing;
}
void SetState(GameState state) {
    if (GamePlay::Instance) GamePlay::Instance->set_GameStatus(state);
}
void CharacterIdle() {
    if (Char_controller::main) Char_controller::main->CharIdle();
}
}  // namespace

void mainscript::awake() {
    Instance = this;
    if (!InitScript::Instance) object().add<InitScript>();
    // StopControl is static and outlives the scene, so a value left by the previous level has to
    // be cleared here.
    StopControl = false;
    animTable.clear();
}

void mainscript::start() {
    score = 0;
    // Only the number: the counter turns red and pulses once play has begun.
    ShowMoves();
    set_TargetCounter2(0);
    // Play starts blocked. The loss branch in update needs Playing, so it cannot run until the
    // state has been changed.
    SetState(GameState::BlockedGame);
    int level = VariableSystem::levelCurrent;
    bool island = GamePlay::Instance && GamePlay::Instance->isMiniGameYourIsland;
    // Levels count from 1 and the cache from 0, so level 5 reads entry 4. Level 1, the island mini
    // game and levels beyond the cache are passed over; a level that already has a score or a star
    // counts for the achievement.
    if (!island && level >= 2 && level - 1 < static_cast<int>(DataCache::dataLevelCache.size())) {
        const auto& record = DataCache::dataLevelCache[level - 1];
        if (record.Score > 0 || record.Star >= 1) FormMission::AddAchievement(6, 1);
    }
    CheckTarget();
}

void mainscript::on_destroy() {
    // Clears the shared reference only if it still points here, so a controller that has already
    // taken over is not lost.
    if (Instance == this) Instance.reset();
}

// The win check runs first, so that a target reached with the last move wins over the pending loss.
void mainscript::update() {
    // The target number starts at 0 and 0 <= 0 holds, so it has to be filled in before the first
    // update. The state test makes this branch stop once Win is set.
    if (LevelData::target_num <= TargetCounter && State() != GameState::Win) {
        Notifications::post("stopAll");
        Notifications::post("stop");
        SetState(GameState::Win);
        // Drops a loss still waiting out its delay from the moment the moves ran out.
        cancel(&mainscript::delayOver);
    }
    // The state is read again here, so a win set just above rules out the loss in the same frame.
    // The exact comparison with 0 works because LimitAmount stores 0 for anything lower.
    if (LevelData::limitAmount == 0 && State() == GameState::Playing) {
        PreGameOver = true;
        after(kGameOverDelay, &mainscript::delayOver);
    }
}

// Both numbers may have changed during the delay, so they are tested again: a target reached
// meanwhile wins, and moves topped up to 5 leave the state alone. WaitForItem also holds the loss
// back, so a running item act is not cut short.
void mainscript::delayOver() {
    if (LevelData::target_num <= TargetCounter) {
        log::info("win in delayOver");
        if (State() != GameState::Win) SetState(GameState::Win);
    } else if (LevelData::limitAmount == 0 && State() != GameState::WaitForItem) {
        SetState(GameState::GameOver);
    }
}

// ---- Moves ----

void mainscript::ChangeLimitCount(int count) {
    // The setter stops at 0: one move left and a count of -3 gives 0, the value that update and
    // delayOver test for.
    LevelData::LimitAmount(LevelData::limitAmount + static_cast<float>(count));
    RefreshMoves();
}

void mainscript::ShowMoves() {
    if (!txtMoves) return;
    const float moves = LevelData::limitAmount;
    // The counter shows one less than the moves left: 40 reads 39 and 1 reads 0. At 0 the text is
    // empty, which also keeps -1 from appearing.
    txtMoves->set_text(moves > 0 ? std::to_string(static_cast<int>(moves) - 1) : std::string());
}

void mainscript::RefreshMoves() {
    if (!txtMoves) return;
    ShowMoves();
    const float moves = LevelData::limitAmount;
    // The number is refreshed in every state, but colour and pulse change only during play.
    if (State() != GameState::Playing) return;
    Object& text = txtMoves->object();
    // The limit applies to the stored moves, not the shown number, so the counter turns red when
    // it reads 9.
    if (moves <= kRedMoves) {
        txtMoves->set_color(kMovesRed);
        // Moves change often while few are left, and this test keeps a second pulse from starting
        // on top of the endless first one.
        if (!m_pulse.active())
            m_pulse = tween::scale(text, kPulseScale, kPulseSeconds, {.loops = -1, .loop_type = LoopType::Yoyo});
    } else if (m_pulse.active()) {
        txtMoves->set_color(kMovesWhite);
        // Killing the pulse can leave the text at any size between 1 and 1.15, so the scale is put
        // back by hand.
        m_pulse.kill();
        text.set_local_scale(1);
    }
}

void mainscript::Addball(int add, bool isForEndGame) {
    start_routine(ResetGamePlayForAddBall(0));
    log::info("add: {}", add);
    ChangeLimitCount(add);
    // Only a grant of exactly 2 at the end of the game also creates shooter bubbles, one now and
    // one half a second later. The slot is tested again in the delayed step because it may be gone
    // by then.
    if (add == 2 && isForEndGame && boxFirst) {
        createFirstBall(boxFirst->position(), "add1");
        after(0.5f, [this] {
            if (boxFirst) createFirstBall(boxFirst->position(), "add3");
        });
    }
    CharacterIdle();
}

void mainscript::add1ball() {
    start_routine(ResetGamePlayForAddBall(0));
    ChangeLimitCount(1);
    if (boxFirst) createFirstBall(boxFirst->position(), "add2");
    CharacterIdle();
}

void mainscript::add10ball() {
    start_routine(ResetGamePlayForAddBall(0));
    ChangeLimitCount(10);
    CharacterIdle();
}

// Changes only the number of moves. Unlike the other grants it leaves the out-of-moves flags alone
// and does not send the character back to idle.
void mainscript::AddMoreBall(int add) {
    ChangeLimitCount(add);
}

// Lifts the flags of a level that ran out of moves. A delayOver still pending is not cancelled
// here; it finds moves above 0 and does nothing.
Routine mainscript::ResetGamePlayForAddBall(float delay) {
    co_await seconds(delay);
    if (GamePlay::Instance) GamePlay::Instance->outofmove = false;
    gotodie = true;
    PreGameOver = false;
}

// ---- The shot ----

// A shot in flight keeps flying through a pause, so it is resolved in the pause and in the second after it too.
bool mainscript::ResolvesShotIn(GameState state) {
    return state == GameState::Playing || state == GameState::Pause || state == GameState::WaitAfterClose;
}

void mainscript::CheckBall(ball& shot) {
    if (!ResolvesShotIn(State())) return;
    shot.checkNearestColor(false);
    darkcloudchange();
    start_routine(IESendChangeBallGhost());
}

void mainscript::SwitchBall() {
    bool tutorial = GamePlay::Instance && GamePlay::Instance->tutorialManager &&
                    GamePlay::Instance->tutorialManager->isHaveTutorial;
    if (VariableSystem::levelCurrent == 17 && tutorial) return;
    if (VariableSystem::levelCurrent == 3 && GamePlay::Instance && GamePlay::Instance->tutorialManager)
        GamePlay::Instance->tutorialManager->ShowTutorial();
    log::info("SwitchBall");
    // A bubble carrying a partner item is not swapped. A loaded rainbow that gets cancelled uses
    // up the tap, and with no bubble loaded CheckRainbow is also true, so nothing is swapped.
    if (CheckBoosterBall() || CheckRainbow()) return;
    // The result is ignored on purpose of the flow: a Poseidon bubble is turned back into its
    // colour and the swap then goes ahead, unlike with a rainbow.
    CheckDragon();
    if (boosterBreak)
        ChangeThreeBoost();
    else
        ChangeBoost();
}

void mainscript::GenerateRandomPath() {
    if (!boxFirst || !boxSecond) return;
    rootPosition = boxFirst->position();
    desPosition = boxSecond->position();
    path = slot_path(rootPosition, desPosition, pointDeviation, pathLength, pointCount);
}

void mainscript::RenderPathSwitchBall() {
    if (!boxSecond) return;
    arrPathMove_1 = {{-1.33f, -2.66f, 0}, boxSecond->position()};
}

void mainscript::connectNearBallsGlobal() {
    // The whole scene is walked before any list is rebuilt, so connectNearBalls cannot disturb the
    // walk. The layer test leaves out bubbles that destroy or retire has moved to layer 0.
    std::vector<ball*> board;
    for (Object* root : Scenes::active().roots())
        for (ball* b : root->get_all_in_children<ball>(true))
            if (b->object().layer() == kBoardLayer) board.push_back(b);
    for (ball* b : board) b->connectNearBalls();
}

void mainscript::CheckDownMap() {
    if (creatorBall::Instance) creatorBall::Instance->MoveLevelDown();
}

// Only objects whose name begins with "ball" change layer, but anything with a ball component is
// marked destroyed and then sent through growUp.
void mainscript::destroy(Object* bubble) {
    if (!bubble) return;
    if (bubble->name().starts_with("ball")) {
        bubble->set_layer(0);
        log::info("change layer name 5:- {}", bubble->name());
    }
    if (ball* b = bubble->get<ball>()) {
        b->set_Destroyed(true);
        b->growUp(false, false, 0, 2, true, false);
    }
}

void mainscript::destroyAllballs() {
    if (!Balls) return;
    // Works on a copy of the child list because removing bubbles can change the container. The
    // references are tested one by one, as an earlier removal may have taken a later child along.
    // Objects tagged "chicken" stay.
    std::vector<Ref<Object>> children(Balls->children().begin(), Balls->children().end());
    for (auto& child : children)
        if (child && child->tag() != "chicken") destroy(child.get());
}

// True means only that the name is listed; the stored reference may be empty. On a miss, found
// keeps its old value.
bool mainscript::TryGetTurn(const std::string& name, Ref<ball>& found) const {
    auto it = ballSpecialfinded.find(name);
    if (it == ballSpecialfinded.end()) return false;
    found = it->second;
    return true;
}

Routine mainscript::getBallsForMesh() {
    constexpr float kCellReach = 0.1f;
    std::vector<Ref<Object>> cells = Object::find_all_with_tag("Mesh");
    for (Ref<Object>& cell : cells) {
        Box* box = cell ? cell->get<Box>() : nullptr;
        if (!box) continue;
        // The small radius picks up only a bubble sitting at the cell's centre. A cell with none
        // there is left untouched.
        for (Ref<Collider>& found :
             Physics::overlap_circle_all(glm::vec2(cell->position()), kCellReach, Layers::bit(kBoardLayer)))
            if (found) box->Busy(found->object());
    }
    co_await seconds(0.2f);
}

// The cannon bubbles in view fire, from their first level on.
void mainscript::canonball() {
    constexpr int kCannonsFrom = 360;
    auto* creator = creatorBall::Instance.get();
    auto* eye = Camera::main();
    // The comparison includes 360, so level 361 is the first on which cannons fire.
    if (VariableSystem::levelCurrent <= kCannonsFrom || !creator || !eye) return;
    for (const Ref<ball>& cannon : creator->ballCanon) {
        if (!cannon || cannon->object().layer() != kBoardLayer) continue;
        const glm::vec2 at = eye->world_to_viewport(cannon->object().position());
        if (at.x > 0 && at.x <= 1 && at.y >= 0 && at.y <= 1) cannon->canon_shoot();
    }
}

void mainscript::Rewardgetball() {
    constexpr int kExtraMovesReward = 2;
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(kExtraMovesReward);
}

void mainscript::Rate() {
    HX_Interface::OpenStorePage();
}

// Makes the buttons respond again but does not activate them, so it does not undo hidebuttonpause.
void mainscript::showbuttonpause() {
    for (Ref<Object>* button : {&btnPause, &btnPause2})
        if (*button)
            if (auto* control = (*button)->get<Selectable>()) control->set_interactable(true);
}

void mainscript::hidebuttonpause() {
    for (const Ref<Object>& button : {btnPause, btnPause2})
        if (button) button->set_active(false);
}

namespace {
void retire(const std::vector<Ref<Object>>& list) {
    for (const Ref<Object>& o : list)
        if (o && o->name().starts_with("ball")) o->set_layer(0);
}
}  // namespace

// A cut-off group of clouds bursts where it hangs: off the board layer, then popped together by its first bubble.
void mainscript::destroyAloneCloud(const std::vector<Ref<Object>>& group) {
    retire(group);
    ball* first = !group.empty() && group.front() ? group.front()->get<ball>() : nullptr;
    // Only the first bubble is told to burst and it receives the whole group. If the group is
    // empty or its first entry has no ball, nothing bursts.
    if (first) first->destroy(group, false, false);
}

void mainscript::DestroyBalloon(std::vector<Ref<Object>> list) {
    retire(list);
    ball* first = !list.empty() && list.front() ? list.front()->get<ball>() : nullptr;
    if (first) first->DestroyBalloon(list, true);
}

void mainscript::CheckBallCountDown() {
    if (!creatorBall::Instance) return;
    // A countdown advances only while its bubble is on the board layer and has been armed through
    // isActiveCountdown.
    for (const Ref<ball>& b : creatorBall::Instance->ballCountdown)
        if (b && b->object().layer() == kBoardLayer && b->isActiveCountdown)
            if (auto* cd = b->get<CheckActiveBallCountdown>()) cd->Change();
}

}  // namespace gb
