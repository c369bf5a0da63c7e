/*
 * Holds the act that the partner heroes share and leaves its middle steps to subclasses through
 * virtual methods. Active shows the cover and plays the appearance; from there the skeleton's
 * events, routed by HandleEvent, call EndJump, EndCharging, Attack, EndAttack and EndFinish. The
 * base EndJump, EndCharging and Attack do nothing, so a subclass must start the next animation and
 * apply the item itself. The cover runs beside this on a tween and a timer, with fillAmount as its
 * current offset.
 */
#include "boosters/parner_base.h"

#include <algorithm>

#include "boosters/views/circle_fade.h"
#include "bubble/ball.h"
#include "daily/form_mission.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/mainscript.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/core/bus.h"
#include "platform/render/camera.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/rect_transform.h"

namespace gb {

namespace {
constexpr float kCoverShade = 0.75f;  // the cover's opacity when fully drawn

// The cover darkens in as its offset opens from -0.1 to 0.1 and clears as it fills on to 1.
float CoverOpacity(float offset) {
    // Offset 0 lies halfway between -0.1 and 0.1, so the opacity is 0.375, half of the full shade.
    if (offset <= ParnerBase::kMaskOpen)
        return kCoverShade *
               std::clamp((offset - ParnerBase::kMaskFrom) / (ParnerBase::kMaskOpen - ParnerBase::kMaskFrom), 0.f, 1.f);
    // From 0.1 to 1 the span is 0.9: offset 0.55 is halfway and gives 0.375 again, and 1 gives 0.
    return kCoverShade *
           std::clamp(1 - (offset - ParnerBase::kMaskOpen) / (ParnerBase::kMaskFull - ParnerBase::kMaskOpen), 0.f, 1.f);
}

void SetOffset(CircleFade* mask, float offset) {
    if (mask) mask->opacity = CoverOpacity(offset);
}
}  // namespace

void ParnerBase::start() {
    mainScr = mainscript::Instance;
    if (skeletonAnimation && skeletonAnimation->valid())
        skeletonAnimation->skeleton().subscribe(*this, &ParnerBase::HandleEvent);
}

void ParnerBase::HandleEvent(const SkeletonEvent& e) {
    if (e.name == "end_jump") return EndJump();
    if (e.name == "end_tu") return EndCharging();
    if (e.name == "end_ani_attack") return EndAttack();
    if (e.name == "attack") return Attack();
    if (e.name == "end") return EndFinish();
    if (e.name == "sound_1") return PlayVoice(0);
    if (e.name == "Detonator_01") return PlayVoice(1);
}

void ParnerBase::PlayVoice(size_t clip) {
    // A cue whose clip was not supplied is passed over silently.
    if (!VariableSystem::isSound || !theAudio || clip >= clipAudio.size()) return;
    theAudio->stop();
    theAudio->clip = clipAudio[clip];
    theAudio->play();
}

void ParnerBase::Active() {
    object().set_active(true);
    if (skeletonAnimation) skeletonAnimation->object().set_active(true);
    ShowMask();
    if (skeletonAnimation && skeletonAnimation->valid()) {
        skeletonAnimation->skeleton().set_to_setup_pose();
        SetAni(animAppear, false);
    }
}

void ParnerBase::ShowMask() {
    if (mask) mask->object().set_active(true);
    // A fill tween left from an earlier act would write the same offset as the new opening one, so
    // it is stopped first.
    tween::kill(object());
    SetOffset(mask.get(), fillAmount);
    fillAmount = kMaskFrom;
    tween::value(object(), kMaskFrom, kMaskOpen, kMaskOpenSeconds, [this](float v) { UpdateFillAmount(v); });
}

void ParnerBase::UpdateFillAmount(float amount) {
    fillAmount = amount;
    SetOffset(mask.get(), amount);
}

void ParnerBase::HideMask() {
    if (!mask) return;
    mask->object().set_active(false);
    SetOffset(mask.get(), kMaskFrom);
}

void ParnerBase::EndAttack() {
    SetAni(animFinish, false);
    log::debug("fullamount");
    tween::value(object(), fillAmount, kMaskFull, kMaskFillSeconds, [this](float v) { UpdateFillAmount(v); });
    // The cover goes off at 2.3 s, before the 3 s fill has run out.
    after(kMaskHideAfter, &ParnerBase::HideMask);
}

void ParnerBase::EndFinish() {
    if (GamePlay::Instance) GamePlay::Instance->set_GameStatus(GameState::Playing);
    if (skeletonAnimation) {
        // Only the skeleton's object is switched off here; it is put back to the appearance so
        // that the next Active starts from there.
        skeletonAnimation->object().set_active(false);
        if (skeletonAnimation->valid()) {
            skeletonAnimation->skeleton().set_animation(0, animAppear, false);
            skeletonAnimation->skeleton().set_to_setup_pose();
        }
    }
    Notifications::post("ShowBackItem");
}

void ParnerBase::SetAni(const std::string& anim, bool isLoop) {
    if (skeletonAnimation && skeletonAnimation->valid()) skeletonAnimation->skeleton().set_animation(0, anim, isLoop);
}

void ParnerBase::SetSound(AudioSource* audio, const AudioClip& clip) {
    if (!VariableSystem::isSound || !audio) return;
    audio->clip = clip;
    audio->play();
}

void ParnerBase::ApplyItem(BoostType type) {
    // Without a GamePlay instance the level counts as being played.
    const GameState state = GamePlay::Instance ? GamePlay::Instance->GameStatus() : GameState::Playing;
    // A pause or the shop's wait may have moved the state on during the act; only an ended level loses the item.
    if (state == GameState::Win || state == GameState::GameOver || !mainScr || !mainScr->boxCatapult) return;
    const Grid* slot = mainScr->boxCatapult->get<Grid>();
    if (ball* loaded = slot && slot->busy ? slot->busy->get<ball>() : nullptr) loaded->SetBoost(type);
}

glm::vec2 ParnerBase::LoadedSlotIn(const Object& element) const {
    const Camera* eye = Camera::main();
    const Object* parent = element.parent();
    const auto* rect = parent ? parent->get<RectTransform>() : nullptr;
    // With no camera, parent rect or shooter the element's own position is returned, so a flight
    // to it stays in place.
    if (!eye || !rect || !mainScr || !mainScr->boxCatapult) return glm::vec2(element.local_position());
    const glm::vec2 screen = eye->world_to_screen(glm::vec2(mainScr->boxCatapult->position()));
    return rect->screen_to_local(InterfaceView::current(), screen);
}

void ParnerBase::CountMission(int group, int variantA, int variantB) {
    // Groups count from 1, so group 5 reads entry 4; group 0 wraps to a huge index and the size
    // check rejects it.
    const size_t at = static_cast<size_t>(group - 1);
    if (at >= DataCache::dataMissionDailyCache.size()) return;
    const int variant = DataCache::dataMissionDailyCache[at].Level;
    if (variant == variantA || variant == variantB) FormMission::AddMissionDaily(group, 1);
}

}  // namespace gb
