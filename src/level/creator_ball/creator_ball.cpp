/*
 * Takes a level scene from its file to a playable board. awake reads the level, and start reads it
 * again, then makes the cells, fills them with bubbles and starts the occupancy pass and the
 * intro. That order is binding, because each bubble is placed at a cell that must already exist.
 * While the intro scrolls, update lets taps speed it up.
 */
#include "level/creator_ball/creator_ball.h"

#include "boosters/bottombar.h"
#include "data/variable_system.h"
#include "level/grid.h"
#include "level/mainscript.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace gb {

namespace {
constexpr const char* kMapScene = "MapNew";
constexpr int kMostIntroTaps = 3;
constexpr float kIntroTapSpeedUp = 0.3f;
}  // namespace

bool creatorBall::PlayingMiniGame() {
    const std::string mode = VariableSystem::MiniGameMode();
    return !mode.empty() && mode.find("None") == std::string::npos;
}

bool creatorBall::ReadLevel() {
    if (PlayingMiniGame()) {
        log::debug("=================> Load MiniGame Data ");
        return LevelData::LoadDataFromXMLMiniGame();
    }
    return LevelData::LoadDataFromXML(VariableSystem::levelCurrent);
}

void creatorBall::awake() {
    m_unreadable = !ReadLevel();
    // The flag is static, so a value left by an earlier level would otherwise carry over.
    Grid::waitForAnim = false;
}

void creatorBall::start() {
    Instance = *this;
    // Read again just before building, as the first reading may have been replaced by another screen's.
    if (m_unreadable || !ReadLevel()) return ReturnToMap();
    // Must be set before createMesh, as cell positions and new bubbles start from it.
    m_origin = object().position();
    // Taken before createMesh adds cells under the same root; with an empty root, child 0 would
    // afterwards be a cell.
    if (Meshes && Meshes->child_count() > 0) Bubbles = Meshes->child(0);
    createMesh();
    LoadMap(LevelData::map);
    // Needs the ghost list, which LoadMap has filled by now.
    CheckActiveFirstGame();
    if (BottomBar) BottomBar->resizebottombar();
    if (mainscript::Instance) mainscript::Instance->connectNearBallsGlobal();
    start_routine(getBallsForMesh());
    start_routine(IEWaitMoveUp());
}

// A level whose file cannot be read is not started: the player goes back to the map.
void creatorBall::ReturnToMap() {
    log::error("the level cannot be built; back to the map");
    if (Scenes::exists(kMapScene)) Scenes::load(kMapScene);
}

void creatorBall::update() {
    if (!flagMoveStart || !Input::pointer_down() || countDown >= kMostIntroTaps) return;
    // The scroll starts at time scale 0.4, so three taps give 0.7, 1.0 and 1.3; showreadygo puts
    // it back to 1.
    Time::scale += kIntroTapSpeedUp;
    ++countDown;
}

void creatorBall::createItemfree(std::array<bool, 4> lstBoosterPartner) {
    if (!FreeItem) return;
    for (size_t i = 0; i < lstBoosterPartner.size() && i < FreeItem->child_count(); ++i)
        FreeItem->child(i).set_active(lstBoosterPartner[i]);
}

void creatorBall::HideItemFree(std::array<bool, 4> ids) {
    if (!FreeItem) return;
    for (size_t i = 0; i < ids.size() && i < FreeItem->child_count(); ++i) {
        // Icons whose flag is off are left as they are.
        if (!ids[i]) continue;
        if (auto* animator = FreeItem->child(i).get<Animator>())
            animator->play(i == 0 || i == 3 ? "anim_red_hide" : "anim_blue_hide");
    }
}

}  // namespace gb
