/*
 * Plays the reveals as coroutines: the buttons are shrunk to nothing, the boss is sent to one
 * button after another, and each button drops in once his hop time has passed. The steps are held
 * together by fixed waits and not by completion signals, so a changed duration must be matched in
 * the waits around it. Points pass through one conversion from a world's section to the content's
 * space. The boss and the buttons are tested again after waits, since they may be gone by then.
 */
#include "map/world_reveal/new_world_reveal.h"

#include <algorithm>

#include "data/variable_system.h"
#include "map/button_level.h"
#include "map/level_manager.h"
#include "map/map_controller.h"
#include "map/world_reveal/boss_move_on_map.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "social/felbo.h"

namespace gb {

namespace {
constexpr int kLevelsPerWorld = 10;
constexpr int kStoryLevels = 10;
constexpr float kPopGrowSeconds = 0.3f;
constexpr float kHideSeconds = 0.01f;

// Levels count from 1, so 10 gives (10 - 1) / 10 + 1 = 1 and 11 gives 2.
int world_of(int level) {
    return (level - 1) / kLevelsPerWorld + 1;
}
}  // namespace

void NewWorldReveal::ShowLevelNewMap() {
    start_routine(IEShowLevel());
}

// The anchored position is where the pivot lies, so the way from pivot to middle is added: a
// section 1400 high with its pivot at the bottom has its centre 700 above that position. A world
// outside the list, or an empty entry, gives the origin.
glm::vec2 NewWorldReveal::SectionCentre(int world) const {
    const auto& sections = levelManager->reclstMaps;
    if (world < 1 || world > static_cast<int>(sections.size()) || !sections[world - 1]) return {0, 0};
    const RectTransform& section = *sections[world - 1];
    return section.anchored_position() + section.size_delta() * (glm::vec2(0.5f) - section.pivot());
}

// The section follows from the button's own level, not from the current world. A button without a
// rect gives the section's centre.
glm::vec3 NewWorldReveal::ButtonPoint(const ButtonLevel& button) const {
    const auto* rect = button.object().get<RectTransform>();
    const glm::vec2 at = rect ? rect->anchored_position() : glm::vec2(0);
    return glm::vec3(SectionCentre(world_of(button.level)) + at, 0);
}

// The fallback point is already in the content's space, so no section centre is added to it.
glm::vec3 NewWorldReveal::LairPoint(int world) const {
    const auto& lairs = levelManager->arrBossPositionOnMap;
    if (world < 1 || world > static_cast<int>(lairs.size())) return glm::vec3(kNoLair, 0);
    return glm::vec3(SectionCentre(world) + lairs[world - 1], 0);
}

// The resting place must be read before the button is lifted, because the drop ends there. Calling
// this again during the drop would take a point in mid-air for the resting place.
void NewWorldReveal::PopIn(ButtonLevel& button, float seconds) {
    Object& spot = button.object();
    Ref<RectTransform> rect = spot.get<RectTransform>();
    if (!rect) return;
    const glm::vec2 place = rect->anchored_position();
    rect->set_anchored_position(place + glm::vec2(0, kPopHeight));
    tween::value(spot, place + glm::vec2(0, kPopHeight), place, seconds,
                 [rect](glm::vec2 at) {
                     if (rect) rect->set_anchored_position(at);
                 },
                 {.ease = Ease::InQuad});
    // The growth has its own fixed time, so with a drop of 0.15 s the button lands before it has
    // its full size.
    tween::scale(spot, 1.0f, kPopGrowSeconds, {.ease = Ease::OutQuad});
}

void NewWorldReveal::HideUntilPopped(const std::vector<Ref<ButtonLevel>>& buttons) {
    // A tween, so that it replaces a press motion's spring back, which a button's lock also starts.
    for (const Ref<ButtonLevel>& button : buttons)
        if (button) tween::scale(button->object(), 0.0f, kHideSeconds, {.ease = Ease::Linear});
}

// Levels count from 1 but the map's setters take an index from 0: highest level 11 gives index 10
// and world 2. The inner max keeps the upper bound at 1 when there are no worlds, since clamp
// needs bounds in order.
void NewWorldReveal::StandOnHighestLevel() {
    LevelManager& map = *levelManager;
    const int highest = VariableSystem::LevelMax();
    map.SetLevelCurrentInMap(highest - 1);
    if (map.effSelectLevel) map.effSelectLevel->set_active(true);
    map.worldIndex = std::clamp(world_of(highest), 1, std::max(1, static_cast<int>(map.worldsData.size())));
    map.SetAvtCurrentInMap(highest - 1);
    Felbo::GetFriendUsers();
}

// With ten buttons the waits add up to 3 + 0.5 + 10 * 0.3 + 0.3 + 0.3 + 1 + 0.7 = 8.8 s. The world
// is kept from the start, so the lair and its boss belong to the same world whatever happens to
// the index meanwhile.
Routine NewWorldReveal::IEShowLevel() {
    if (!levelManager || !boss) co_return;
    const int world = levelManager->worldIndex;
    HideUntilPopped(levelManager->LstLevelInmap());
    boss->Init(world);
    co_await seconds(kBossEntrance);
    auto current = levelManager->worldsData.find(world);
    if (current != levelManager->worldsData.end())
        levelManager->MoveMapScrollRect({0, current->second.posWorldY}, kScrollSeconds);
    // Shorter than the scroll, so the first hops happen while the map still moves. They stay on
    // target because the boss's points are in the space that scrolls.
    co_await seconds(kAfterScroll);
    const auto buttons = levelManager->LstLevelInmap();
    for (const Ref<ButtonLevel>& button : buttons) {
        // Skipped before the wait, so a missing button takes no time.
        if (!button || !boss) continue;
        boss->Move(ButtonPoint(*button));
        co_await seconds(kStep);
        if (button) PopIn(*button, kStep);
    }
    co_await seconds(kStep);
    if (boss) boss->MoveTarget(LairPoint(world));
    co_await seconds(kStep);
    levelManager->CreateBoss(world);
    co_await seconds(kBeforeLair);
    StandOnHighestLevel();
    co_await seconds(kBeforeArrival);
    if (MapController::instance) MapController::instance->ShowPopupPlayLevel(0);
}

void NewWorldReveal::ShowLevelTutorial(BossMoveOnMap& storyBoss) {
    if (!levelManager) return;
    LevelManager& map = *levelManager;
    VariableSystem::IdStory(1);
    if (map.recY && map.worldCurrent) map.recY->set_anchored_position({0, map.worldCurrent->posWorldY});
    // A world shown before gets its final state at once, without the walk; otherwise the buttons
    // are hidden and the routine brings them back.
    if (map.CheckLevelShowedFirst()) {
        map.ShowLevel(true);
        map.SetAvtCurrentInMap(VariableSystem::LevelMax() - 1);
        Felbo::GetFriendUsers();
        map.CreateBoss(map.worldIndex);
    } else {
        map.isShowingLevel = true;
        HideUntilPopped(map.LstLevelInmap());
        start_routine(IEShowLevelTutorial(Ref<BossMoveOnMap>(storyBoss)));
        map.ShowLevel(false);
    }
    map.SetRaceTournamentFlagOnMap();
}

Routine NewWorldReveal::IEShowLevelTutorial(Ref<BossMoveOnMap> storyBoss) {
    const float speed = VariableSystem::LevelMax() < kStoryLevels ? 2.0f : 1.0f;
    const float step = kStep / speed;
    co_await seconds(0.5f / speed);
    // The list is copied: the level map may rebuild its worlds while the routine waits.
    const auto buttons = levelManager->LstLevelInmap();
    for (const Ref<ButtonLevel>& button : buttons) {
        if (!button || !storyBoss) continue;
        storyBoss->Move(ButtonPoint(*button));
        co_await seconds(step);
        if (button) PopIn(*button, step);
    }
    co_await seconds(step);
    if (storyBoss) storyBoss->MoveTarget(LairPoint(levelManager->worldIndex));
    // This can change worldIndex, so the lair above is looked up with the index before the change
    // and the boss below is created with the one after it.
    StandOnHighestLevel();
    co_await seconds(step);
    levelManager->CreateBoss(levelManager->worldIndex);
}

}  // namespace gb
