// The player's avatar: standing and bobbing on the highest level, and its walk there after a win.

#include "social/avatar.h"

#include "data/variable_system.h"
#include "map/button_level.h"
#include "map/level_manager.h"
#include "map/map_controller.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "social/felbo.h"

namespace gb {

namespace {
constexpr float kBobDelay = 3;
constexpr float kBobSeconds = 1;
constexpr float kWalkDelay = 0.5f;
constexpr float kWalkSeconds = 1.5f;
constexpr float kAfterWalkPause = 1;
}  // namespace

// The index counts from zero, so level 12 is index 11. Without an avatar or a button nothing
// changes; otherwise the avatar is put straight on the marker and its endless bob is started,
// which waits three seconds before moving.
void LevelManager::SetAvtCurrentInMap(int index) {
    ButtonLevel* button = Button(index);
    if (!avt || !button) return;
    Object& a = avt->object();
    a.set_parent(&button->object(), false);
    avt->set_anchored_position(button->markerSpot);
    a.set_local_scale(1.0f);
    a.set_as_last_sibling();
    if (Avatar) Avatar->InitInfor(Felbo::UserId);
    tween::move_local(a, button->markerSpot + kAvatarBob, kBobSeconds,
                      {.delay = kBobDelay, .ease = Ease::Linear, .loops = -1, .loop_type = LoopType::Yoyo});
}

void LevelManager::MovingAtv(glm::vec2 target, float seconds) {
    if (avt) tween::move_local(avt->object(), target, seconds, {.ease = Ease::Linear});
}

// ShowLevelNormal starts this after a win. With level 12 as the highest, the avatar is first put
// on index 10 and then walks to index 11.
Routine LevelManager::IEWalk() {
    co_await seconds(kWalkDelay);
    const int highest = VariableSystem::LevelMax();
    ButtonLevel* from = Button(highest - 2);
    ButtonLevel* to = Button(highest - 1);
    if (!avt || !to) co_return;
    if (from) SetAvtCurrentInMap(highest - 2);
    // The flag differs from the one in SetAvtCurrentInMap: the avatar must keep its place through
    // the change of parent, or the tween would have no distance to cover.
    avt->object().set_parent(&to->object(), true);
    avt->object().set_local_scale(1.0f);
    MovingAtv(to->markerSpot, kWalkSeconds);
    // The tween itself is not awaited, so this wait must last as long as the walk.
    co_await seconds(kWalkSeconds);
    SetAvtCurrentInMap(highest - 1);
    if (ButtonLevel* b = Button(highest - 1)) b->SetAnimNewOpen();
    // Cleared only after the arrival, because LoadButton holds back the current-level animation
    // while it is set.
    VariableSystem::isWinningMatch = false;
    start_routine(IEAfterWalk());
}

Routine LevelManager::IEAfterWalk() {
    co_await seconds(kAfterWalkPause);
    if (ButtonLevel* b = Button(VariableSystem::LevelMax() - 1)) b->SetAnimCurrent();
    co_await seconds(kAfterWalkPause);
    if (MapController::instance) MapController::instance->AfterWalk();
}

void LevelManager::SetLevelCurrentInMap(int index) {
    ButtonLevel* button = Button(index);
    if (!effSelectLevel || !button) return;
    effSelectLevel->set_parent(&button->object(), false);
    effSelectLevel->set_local_position(glm::vec2(1, -9));
    effSelectLevel->set_local_scale(1.0f);
}

// The content's place in the scroll view is its anchored position, as the map sets it everywhere else.
void LevelManager::MoveMapScrollRect(glm::vec2 position, float seconds) {
    // The tween's callback keeps its own Ref and tests it at each step, since the content may go
    // before the tween ends.
    Ref<RectTransform> content = recY;
    if (!content) return;
    tween::value(content->object(), content->anchored_position(), position, seconds,
                 [content](glm::vec2 at) {
                     if (content) content->set_anchored_position(at);
                 },
                 {.ease = Ease::OutQuad});
}

}  // namespace gb
