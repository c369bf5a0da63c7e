// Freed targets: the partner levels count them at once; elsewhere a rescued figure flies to its place and its
// marker counts it on the way to the top bar.

#include <algorithm>

#include <glm/geometric.hpp>

#include "daily/form_mission.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "level/smooth_move_target.h"
#include "platform/anim/line_renderer.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/templates.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/random.h"
#include "platform/ui/rect_transform.h"

namespace gb {

namespace {

constexpr int kPartnerLevels[] = {4, 7, 14, 17};
constexpr const char* kSkins[] = {"baby_cat_blue", "baby_cat_orange", "baby_cat_white"};
constexpr float kIdleWait = 3.0f;
constexpr float kIdleEvery = 1.0f;
constexpr float kIdleEveryAfterClose = 5.0f;
constexpr int kTargetsAchievement = 3;
constexpr int kTargetsMission = 1;

bool partner_level() {
    return std::ranges::find(kPartnerLevels, VariableSystem::levelCurrent) != std::end(kPartnerLevels);
}

// Where an object shows in the world: an interface element by the middle of its rectangle.
glm::vec3 world_of(const Object& shown) {
    const auto* rect = shown.get<RectTransform>();
    if (!rect) return shown.position();
    glm::vec2 sum{0};
    for (glm::vec2 corner : rect->world_corners()) sum += corner;
    // The mean of the four corners: (0,0), (0,2), (4,2) and (4,0) sum to (8,4), which gives (2,1).
    // Depth is dropped to 0.
    return glm::vec3(sum / 4.0f, 0);
}

// Without a GamePlay the level counts as playing, so a landed figure still starts its idle
// animations.
GameState state() {
    return GamePlay::Instance ? GamePlay::Instance->GameStatus() : GameState::Playing;
}

}  // namespace

void mainscript::Babysave(glm::vec3 position, BallColor colour, int ID) {
    (void)colour;
    if (partner_level()) {
        set_TargetCounter2(TargetCounter + 1);
        return;
    }
    if (Baby_template.empty()) return;
    Object& figure = Pool::spawn(Baby_template, EffectParent());
    // ChooseSkin picks the skin and icon by this ID when the figure starts, so it is handed over
    // right after the spawn.
    if (auto* rescued = figure.get<SmoothMove_target>()) rescued->ID = ID;
    figure.set_position(position);
    figure.set_active(true);
}

void SmoothMove_target::start() {
    if (!skeletonAnimation)
        if (auto* found = object().get_in_children<SkeletonAnimation>(true)) skeletonAnimation = *found;
    ChooseSkin();
    // Sets target_pos, which the flight below reads, so it has to run before that check.
    ChoosePlace();
    if (GamePlay::Instance && GamePlay::Instance->transBabyGr)
        object().set_parent(GamePlay::Instance->transBabyGr.get(), true);
    if (skeletonAnimation) skeletonAnimation->order = kFlyingOrder;
    Play(flyAnim, true);
    // With no place to go to, the figure stays where it is in its flying animation, and complete
    // is not called.
    if (!target_pos) return;
    const glm::vec3 to = target_pos->position();
    // Time grows with the distance, so every figure flies at the same speed. Only x and y count,
    // because a place's z is a drawing depth.
    const float seconds = glm::distance(glm::vec2(object().position()), glm::vec2(to)) * kSecondsPerUnit;
    // The figure may be destroyed before the flight ends; the callback then finds an empty
    // reference and does nothing.
    Ref<SmoothMove_target> self = *this;
    tween::move(object(), to, seconds, {.ease = Ease::Linear}).on_complete([self] {
        if (self) self->complete();
    });
}

void SmoothMove_target::ChooseSkin() {
    // The bounds match the three entries of kSkins; any other ID keeps the current skin.
    if (skeletonAnimation && skeletonAnimation->valid() && ID >= 0 && ID < 3) {
        skeletonAnimation->skeleton().set_skin(kSkins[ID]);
        // Slots hold on to their old attachments after a skin change until the pose is reset.
        skeletonAnimation->skeleton().set_to_setup_pose();
    }
    if (!sprite)
        if (auto* found = get<SpriteRenderer>()) sprite = *found;
    if (sprite && ID >= 0 && static_cast<size_t>(ID) < listIcon.size())
        sprite->sprite = listIcon[static_cast<size_t>(ID)];
}

void SmoothMove_target::ChoosePlace() {
    mainscript* level = mainscript::Instance.get();
    if (!level) return;
    if (level->stt_pos.size() < kPlaces) level->stt_pos.resize(kPlaces, false);
    int index = Random::range(0, kPlaces);
    // Draws again while the place is taken, up to kMostDraws draws in all. The limit ends the loop
    // when every place is taken; the last one drawn is then shared.
    for (int draw = 1; draw < kMostDraws && level->stt_pos[static_cast<size_t>(index)]; ++draw)
        index = Random::range(0, kPlaces);
    level->stt_pos[static_cast<size_t>(index)] = true;
    numb = index;
    Object* places = GamePlay::Instance ? GamePlay::Instance->transTargetPos.get() : nullptr;
    if (!places || static_cast<size_t>(index) >= places->child_count()) return;
    Object& place = places->child(static_cast<size_t>(index));
    target_pos = place;
    // The flight ends at the place's own position, so the figure takes on this depth too: a place
    // at y -2 gets z -2.
    glm::vec3 at = place.position();
    at.z = at.y;  // lower places draw in front
    place.set_position(at);
}

// An empty name or a missing skeleton leaves whatever is playing untouched.
void SmoothMove_target::Play(const std::string& animation, bool loop) {
    if (skeletonAnimation && skeletonAnimation->valid() && !animation.empty()) {
        skeletonAnimation->skeleton().time_scale = 1;
        skeletonAnimation->skeleton().set_animation(0, animation, loop);
    }
}

// Without a usable skeleton this reports the flying animation, so fixed_update treats the figure
// as still in flight and skips the win or loss reaction.
std::string_view SmoothMove_target::Current() const {
    return skeletonAnimation && skeletonAnimation->valid() ? skeletonAnimation->skeleton().current_animation()
                                                           : std::string_view(flyAnim);
}

void SmoothMove_target::complete() {
    Play(endFlyAnim, false);
    // The flag is shared by all figures: the first to land shows the text, and others landing
    // before GamePlay::update clears it, about two seconds later, show none.
    if (GamePlay* play = GamePlay::Instance.get(); play && !play->isShowBabytext) {
        play->isShowBabytext = true;
        if (mainscript::Instance) mainscript::Instance->Popupbabysave(object().position());
    }
    // A figure that lands in another state starts no idles here; fixed_update can start them after
    // a popup closes.
    if (state() == GameState::Playing) repeat(0, kIdleEvery, &SmoothMove_target::change);
}

void SmoothMove_target::change() {
    start_routine(ChangeIdle());
}

Routine SmoothMove_target::ChangeIdle() {
    // Draws 0 to 2, so animIdle4 is not picked here; fixed_update plays it for a win and after a
    // popup closes.
    StateID = Random::range(0, 3);
    co_await seconds(kIdleWait);
    const std::string* idles[] = {&animIdle1, &animIdle2, &animIdle3, &animIdle4};
    Play(*idles[StateID], true);
}

// winstt makes each branch run once: the win or loss reaction clears it, and WaitAfterClose sets
// it again, so a level resumed after a loss can react to its next ending.
void SmoothMove_target::fixed_update() {
    const GameState now = state();
    if (winstt && Current() != flyAnim && (now == GameState::Win || now == GameState::GameOver)) {
        // Both are needed: cancel stops further ticks, and stopping the routines ends a ChangeIdle
        // still in its wait, which would otherwise replace the win or cry animation.
        cancel(&SmoothMove_target::change);
        stop_all_routines();
        Play(now == GameState::Win ? animIdle4 : animCry, true);
        winstt = false;
    } else if (!winstt && now == GameState::WaitAfterClose) {
        Play(animIdle4, true);
        repeat(0, kIdleEveryAfterClose, &SmoothMove_target::change);
        winstt = true;
    }
}

void SmoothMove::start() {
    if (!Target_Icon) Target_Icon = Object::find("Target_Icon");
    if (Object* parent = object().parent()) object().set_parent(parent->parent(), true);
    // Counted as the flight starts, not on arrival, so a missing Target_Icon costs only the flight
    // and not the count.
    if (mainscript* level = mainscript::Instance.get()) level->set_TargetCounter2(level->TargetCounter + 1);
    if (!creatorBall::PlayingMiniGame()) {
        FormMission::AddAchievement(kTargetsAchievement, 1);
        const auto& daily = DataCache::dataMissionDailyCache;
        // Only the first cached record is looked at, and the empty check must come before front().
        if (!daily.empty() && (daily.front().Level == 3 || daily.front().Level == 4))
            FormMission::AddMissionDaily(kTargetsMission, 1);
    }
    if (!Target_Icon) return;
    Ref<SmoothMove> self = *this;
    // The icon's position is read once here, so the marker flies to where the icon was at the
    // start.
    tween::move(object(), world_of(*Target_Icon), kFlightSeconds, {.ease = Ease::InOutCubic}).on_complete([self] {
        if (!self) return;
        if (auto* motion = self->get<TweenSet>(); motion && motion->has("arrive")) motion->restart("arrive");
    });
}

void RemainLine::start() {
    if (!line) line = object();
    if (Camera* eye = Camera::main()) {
        // Only sizes of exactly 5 and 6 have a height of their own; any other keeps the object's
        // position. UpdateLine draws at this object's y, so this sets the line's height.
        if (eye->ortho_size() == 5) object().set_position(glm::vec3(0, 5.8f, 0));
        if (eye->ortho_size() == 6) object().set_position(glm::vec3(0, 6.7f, 0));
    }
    ResetLine();
}

void RemainLine::UpdateLine(float step) {
    auto* renderer = line ? line->get<LineRenderer>() : nullptr;
    if (!renderer) return;
    const float y = object().position().y;
    // Each end moves in by half of step, so the line shrinks evenly around x 0: a step of 1 takes
    // 0.5 off each side. Its length is twice kHalfLength minus step.
    renderer->set_positions({{-kHalfLength + step / 2, y, 0}, {kHalfLength - step / 2, y, 0}});
}

}  // namespace gb
