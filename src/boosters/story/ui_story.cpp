/*
 * Directs the opening story over the map as a chain of callbacks. Show dims the map, mutes the
 * music and starts the boss, whose animation events call the SetBoss methods and then StartMove,
 * which hands over to the boss on the map and the level tutorial. StartMoveJack brings Jack in,
 * his event opens the speech bar, and the bar's closing calls GoJackClick, which waits for his
 * exit before the level is loaded.
 */
#include "boosters/ui_story.h"

#include <array>
#include <string_view>

#include "boosters/story/popup_conversation_jack.h"
#include "boosters/story/story_animations.h"
#include "boosters/views/circle_fade.h"
#include "data/variable_system.h"
#include "map/level_manager.h"
#include "map/map_controller.h"
#include "map/world_reveal/boss_move_on_map.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"
#include "ui/audio/sound_base.h"
#include "ui/screen/fix_resolution_canvas.h"

namespace gb {

namespace {
constexpr std::array<std::string_view, 4> kTallRatios{"0.50", "0.49", "0.47", "0.46"};

void set_music_volume(float volume) {
    if (SoundBase::Instance) SoundBase::Instance->musicAudioSource().set_volume(volume);
}
}  // namespace

void UIStory::awake() {
    if (!instance) instance = Ref<UIStory>(*this);
    if (!myAudioSource) myAudioSource = Ref<AudioSource>(object().get<AudioSource>());
}

void UIStory::on_destroy() {
    // A second story never takes the place of the first in awake, so its destruction must not
    // clear the pointer either.
    if (instance.get() == this) instance = {};
}

void UIStory::Show() {
    // The music stays at volume 0 until SetBossEndAttack sets it back to 1.
    set_music_volume(0);
    DoFade(true);
    if (animBossMove) animBossMove->Close();
    if (popupConversationJack) popupConversationJack->object().set_active(false);
    if (animationJack) animationJack->object().set_active(false);
    SetPositionBoss();
    if (bossAnimation) {
        bossAnimation->object().set_active(true);
        bossAnimation->SetStart();
    }
}

void UIStory::SetBossStart() {
    PlayAudio(jumpClip);
}

void UIStory::SetBossAttack() {
    PlayAudio(AttackClip);
}

void UIStory::SetBossEndAttack() {
    PlayAudio(SmileClip);
    set_music_volume(1);
}

void UIStory::DoFade(bool state) {
    BGFade(state, state ? kCoverAlpha : 0.0f);
}

void UIStory::BGFade(bool in, float alpha) {
    if (!BG) return;
    // A fade still running is stopped first; otherwise one routine could raise the opacity while
    // the other lowers it, and neither might reach its target.
    m_fade.stop();
    m_fade = start_routine(IEBGFade(in, alpha));
}

Routine UIStory::IEBGFade(bool in, float alpha) {
    // One unit of opacity a second, stepped by the frame's time; it may end a little past the target.
    while (BG && (in ? BG->opacity < alpha : BG->opacity > alpha)) {
        BG->opacity += in ? Time::delta : -Time::delta;
        co_await next_frame();
    }
}

// The ratio is compared as text, not as a number: "0.50" and "0.47" give kTallBossY, while "0.5"
// or "0.56" gives kBossY. The caller's string must therefore carry two decimals to match.
float UIStory::BossHeight(std::string_view screenRatio) {
    for (std::string_view tall : kTallRatios)
        if (screenRatio == tall) return kTallBossY;
    return kBossY;
}

void UIStory::SetPositionBoss() {
    if (!bossAnimation) return;
    const std::string ratio = FixResolutionCanvas::current ? FixResolutionCanvas::current->screenRatio : "";
    if (auto* rect = bossAnimation->object().get<RectTransform>()) rect->set_anchored_position({0, BossHeight(ratio)});
}

void UIStory::StartMove() {
    if (bossAnimation) bossAnimation->object().set_active(false);
    if (animBossMove) animBossMove->Open();
    if (MapController::instance && MapController::instance->levelManager)
        MapController::instance->levelManager->ShowLevelTutorial();
}

void UIStory::StartMoveJack() {
    PlayAudio(JackMoveClip);
    if (!animationJack) return;
    animationJack->object().set_active(true);
    animationJack->SetStart();
}

void UIStory::OnPopupConversationJack() {
    if (!popupConversationJack) return;
    popupConversationJack->object().set_active(true);
    popupConversationJack->OnBar();
}

void UIStory::GoJackClick() {
    PlayAudio(JackMoveClip);
    if (animationJack) animationJack->SetEnd();
    // The wait leaves time for Jack's end animation; DoneOffConversationJack then asks for the
    // level and hides the whole story, Jack included.
    start_routine(IEJackExit());
}

Routine UIStory::IEJackExit() {
    co_await seconds(kJackExitSeconds);
    DoneOffConversationJack();
}

void UIStory::DoneOffConversationJack() {
    if (MapController::instance) MapController::instance->LoadAsyncGamePlay(kLevelLoadDelay);
    object().set_active(false);
}

void UIStory::PlayAudio(const char* clip) {
    if (!myAudioSource || !clip || !VariableSystem::isSound) return;
    // The story's clips share one source, so setting a new one replaces the clip before it. A null
    // clip or sound switched off leaves the source untouched.
    myAudioSource->clip = Audio::clip(clip);
    myAudioSource->play();
}

}  // namespace gb
