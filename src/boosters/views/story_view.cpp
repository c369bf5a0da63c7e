/*
 * Puts the story's parts together and wires them to one UIStory. story_view() adds that component
 * first, because the boss, Jack and the speech bar each take a reference back to it, and then
 * fills its fields with what the helpers return. The small walking boss hangs on the map's content
 * and not under the story's root, so switching the root does not reach it. Nothing is played here:
 * animation, event and sound names are only handed over.
 */
#include "boosters/views/story_view.h"

#include "boosters/story/popup_conversation_jack.h"
#include "boosters/story/running_text.h"
#include "boosters/story/story_animations.h"
#include "boosters/ui_story.h"
#include "boosters/views/circle_fade.h"
#include "map/level_manager.h"
#include "map/world_reveal/animation_boss_move.h"
#include "map/world_reveal/boss_move_on_map.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr Color kCoverColour = Color::bytes(0x0b, 0x17, 0x3a);
constexpr float kBossScale = 1.25f;
constexpr float kJackScale = 0.9f;
constexpr glm::vec2 kJackAt{-190, 230};  // from the bottom centre: where his walk in ends
constexpr glm::vec2 kBarAt{70, 570};
// The speech tail hangs from the bar's bottom edge towards Jack, its top 30 px over the frame.
constexpr glm::vec2 kTailSize{72, 84};
constexpr float kTailX = 96, kTailOverlap = 30;
constexpr int kWordsSize = 38;
constexpr glm::vec2 kBarSize{540, 280};
constexpr float kMapBossScale = 0.42f;
constexpr glm::vec2 kMapBossStart{0, 900};  // high over world 1, in the map content's space

// Anchors to the middle of the bottom edge, so Jack and the bar keep their height above that edge,
// and their distance from each other, on a screen of any height.
RectSpec from_bottom(glm::vec2 at, glm::vec2 size) {
    return {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = at, .size = size};
}

// Left active, unlike the boss, Jack and the speech bar, so the cover comes on together with the
// root.
CircleFade& add_cover(Object& root) {
    auto& cover = kit::element(root, "Cover").add<CircleFade>();
    cover.set_color(kCoverColour);
    return cover;  // it takes the pointer, so the map below stays still
}

BossTutorialAnimation& add_boss(Object& root, UIStory& story) {
    Object& spot = kit::element(root, "Boss", {.size = {480, 480}});
    spot.set_local_scale(kBossScale);
    spot.add<SkeletonGraphic>("octopus");
    auto& boss = spot.add<BossTutorialAnimation>();
    boss.myParent = Ref<UIStory>(story);
    // These names have to match the octopus skeleton; nothing here checks them, so a rename in the
    // art must be carried over.
    boss.start = "start";
    boss.attack = "attack";
    boss.endAttack = "endAttack";
    boss.eventStartAudio = "start_audio";
    boss.eventEndStart = "end_start";
    boss.eventEndAttack = "end_attack";
    boss.eventEndEndAttack = "end_end_attack";
    spot.set_active(false);
    return boss;
}

AnimationJackTutorial& add_jack(Object& root, UIStory& story) {
    Object& spot = kit::element(root, "Jack", from_bottom(kJackAt, {260, 260}));
    spot.set_local_scale(kJackScale);
    spot.add<SkeletonGraphic>("jack");
    auto& jack = spot.add<AnimationJackTutorial>();
    jack.myParent = Ref<UIStory>(story);
    jack.start = "start";
    jack.end = "end";
    jack.eventEndStart = "end_start";
    spot.set_active(false);
    return jack;
}

PopupConversationJack& add_speech_bar(Object& root, UIStory& story) {
    Object& holder = kit::element(root, "PopupConversationJack");
    auto& typing = holder.add<RunningText>();
    typing.clip = Audio::clip("sounds/type_tick");
    typing.myAudioSource = Ref<AudioSource>(holder.add<AudioSource>());
    auto& bar = holder.add<PopupConversationJack>();
    bar.myParent = Ref<UIStory>(story);
    bar.runningText = Ref<RunningText>(typing);

    Image& panel = kit::picture(
        holder, "Bar",
        {.picture = kit::style::kPopup, .rect = from_bottom(kBarAt, kBarSize), .sliced = true, .takes_pointer = true});
    Object& face = panel.object();
    // The bar starts both at scale zero and inactive, inside a holder that is inactive too.
    // Switching on the holder alone shows nothing: the face must also be activated and scaled up.
    face.set_local_scale(0.0f);
    face.set_active(false);
    bar.Bar = Ref<Object>(face);
    kit::picture(face, "Name",
                 {.picture = kit::style::kRibbon,
                  .rect = {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .position = {120, 4}, .size = {220, 64}},
                  .sliced = true});
    kit::label(face, "NameText",
               {.text = "JACK",
                .rect = {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .position = {120, 8}, .size = {190, 52}},
                .size = kit::style::kSmallSize,
                .color = kit::style::kWhite,
                .outline = kit::style::kTitleOutline});
    // The bar is 280 high around y 570, so its bottom edge is at 430. The tail's centre is 30 - 84
    // / 2 = -12 from that edge, which puts its top 30 above it and its tip 54 below, at 376.
    // Jack's frame, 260 × 0.9 around y 230, ends at 347, so the tail stops just over him. Its x is
    // 70 - 270 + 96 = -104, within his width of -307 to -73.
    kit::picture(face, "Tail",
                 {.picture = "kit/tail",
                  .rect = {.anchor_min = {0, 0},
                           .anchor_max = {0, 0},
                           .position = {kTailX, kTailOverlap - kTailSize.y / 2},
                           .size = kTailSize}});
    bar.txtNotify = Ref<Text>(kit::label(
        face, "Words",
        {.text = "", .rect = RectSpec::stretch(40, 96, 40, 48), .size = kWordsSize, .alignment = Align::MiddleLeft}));
    // Centred 20 above the bar's bottom edge and 90 high, the button hangs 25 below it. The
    // handler keeps a Ref and tests it at the click, so it does nothing once the bar is gone.
    auto go = kit::button(
        face, {.role = "UIStory/go",
               .text = "Go",
               .rect = {.anchor_min = {1, 0}, .anchor_max = {1, 0}, .position = {-110, 20}, .size = {180, 90}},
               .on_click = [ref = Ref<PopupConversationJack>(bar)] {
                   if (ref) ref->_GoClick();
               }});
    localize(go.label, Key::Go);
    bar.btnGo = Ref<Object>(go.button.object());
    holder.set_active(false);
    return bar;
}

// The story's own walking boss, a small twin of the map's reveal boss, on the map content so that it scrolls.
BossMoveOnMap& add_map_boss(LevelManager& map) {
    // map.recY is dereferenced at once, so it has to be set before the story is built.
    Object& spot =
        kit::element(map.recY->object(), "StoryBossMoveOnMap",
                     {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = kMapBossStart, .size = {240, 240}});
    // The picture is a child of the moving object, so its scale (240 × 0.42, about 101 units) and
    // its drop of 70 leave the mover's own position and scale alone.
    Object& look = kit::element(spot, "Octopus", {.position = {0, -70}, .size = {240, 240}});
    look.set_local_scale(kMapBossScale);
    look.add<SkeletonGraphic>("octopus");
    auto& anim = look.add<AnimationBossMove>();
    anim.move = "move";
    anim.eventPlayJumpAudio = "play_jump_audio";
    auto& boss = spot.add<BossMoveOnMap>();
    boss.myAnim = Ref<AnimationBossMove>(anim);
    boss.jumpAudio = "sounds/boss_jump";
    boss.duration = 0.15f;
    // Mover and animation refer to each other, so this link waits until both components exist.
    anim.parent = Ref<BossMoveOnMap>(boss);
    spot.set_active(false);
    return boss;
}
}  // namespace

UIStory& story_view(Object& canvas, LevelManager& map) {
    Object& root = kit::element(canvas, "UIStory");
    auto& story = root.add<UIStory>();
    story.myAudioSource = Ref<AudioSource>(root.add<AudioSource>());
    story.BG = Ref<CircleFade>(add_cover(root));
    story.bossAnimation = Ref<BossTutorialAnimation>(add_boss(root, story));
    story.animationJack = Ref<AnimationJackTutorial>(add_jack(root, story));
    story.popupConversationJack = Ref<PopupConversationJack>(add_speech_bar(root, story));
    story.animBossMove = Ref<BossMoveOnMap>(add_map_boss(map));
    story.jumpClip = "sounds/boss_jump";
    story.AttackClip = "sounds/boss_attack";
    story.SmileClip = "sounds/boss_smile";
    story.JackMoveClip = "sounds/jack_move";
    root.set_active(false);
    return story;
}

}  // namespace gb
