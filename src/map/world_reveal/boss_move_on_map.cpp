/*
 * Walks the boss across the map to a new world. Init silences the music, places him and starts his
 * entrance; events from his skeleton then bring the music back, play his sounds and lift the fade.
 * Move slides him along in his hop, and MoveTarget shrinks him into his last point, after which
 * Done closes everything. Both slides share m_move, so a new one stops the one before.
 */
#include "map/world_reveal/boss_move_on_map.h"

#include "boosters/ui_story.h"
#include "data/variable_system.h"
#include "map/world_reveal/animation_boss_move.h"
#include "map/world_reveal/ui_boss_open_new_map.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
constexpr int kStoryLevels = 10;

void set_music_volume(float volume) {
    if (SoundBase::Instance) SoundBase::Instance->musicAudioSource().set_volume(volume);
}
}  // namespace

void BossMoveOnMap::awake() {
    myRect = get<RectTransform>();
}

void BossMoveOnMap::Open() {
    object().set_active(true);
    isOpened = true;
}

void BossMoveOnMap::Close() {
    object().set_active(false);
    isOpened = false;
}

void BossMoveOnMap::Init(int world) {
    set_music_volume(0);
    SetPosition(world);
    Open();
    // MoveTarget leaves him at scale 0, so a new walk has to restore his size.
    object().set_local_scale(1.0f);
    if (UIFade) UIFade->On(0);
    if (myAnim) myAnim->SetStart();
}

void BossMoveOnMap::EndStart() {
    // The volume returns only if the player has music turned on.
    if (VariableSystem::isMusic) set_music_volume(1);
}

void BossMoveOnMap::SetPosition(int world) {
    // Fetched here too, so that placing him does not depend on awake having run; Init calls this
    // before Open.
    myRect = get<RectTransform>();
    // World 2 is at posStart itself and each later world one distantion higher: world 5 adds
    // three.
    if (myRect) myRect->set_anchored_position({posStart.x, posStart.y + distantion * static_cast<float>(world - 2)});
}

void BossMoveOnMap::FadeOut() {
    if (UIFade) UIFade->Off(0);
}

void BossMoveOnMap::PlayJumpAudio() {
    PlaySound(jumpAudio);
}

void BossMoveOnMap::PlaySmileAudio() {
    PlaySound(smileAudio);
    FadeOut();
}

Tween BossMoveOnMap::Slide(glm::vec3 point, float seconds) {
    m_move.kill();
    if (!myRect) return {};
    Ref<RectTransform> rect = myRect;
    const glm::vec2 from = rect->anchored_position();
    m_move = tween::value(object(), from, glm::vec2(point), seconds,
                          [rect](glm::vec2 at) {
                              if (rect) rect->set_anchored_position(at);
                          },
                          {.ease = Ease::Linear});
    return m_move;
}

void BossMoveOnMap::Move(glm::vec3 point) {
    // Asking again for the current target does not restart the slide.
    if (point == target) return;
    if (myAnim) myAnim->SetMove();
    target = point;
    Slide(point, duration);
}

void BossMoveOnMap::MoveTarget(glm::vec3 point) {
    if (point == target) return;
    target = point;
    tween::scale(object(), 0.0f, kTargetSeconds, {.ease = Ease::Linear});
    // The slide lasts as long as the shrinking, so he vanishes just as he arrives.
    Slide(point, kTargetSeconds).on_complete([this] { Done(); });
}

void BossMoveOnMap::Done() {
    if (UIFade) UIFade->Close();
    if (VariableSystem::LevelMax() <= kStoryLevels && UIStory::instance) UIStory::instance->StartMoveJack();
    Close();
}

}  // namespace gb
