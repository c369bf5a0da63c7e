/*
 * Builds the overlay and the boss under the map's scrolled content, adds the reveal to the map's
 * own object and links them by references. The overlay and the boss start switched off, and the
 * map sets the show going through its startReveal callback.
 */
#include "map/world_reveal/views/world_reveal_view.h"

#include "map/level_manager.h"
#include "map/map_controller.h"
#include "map/world_reveal/animation_boss_move.h"
#include "map/world_reveal/boss_move_on_map.h"
#include "map/world_reveal/new_world_reveal.h"
#include "map/world_reveal/ui_boss_open_new_map.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/kit/kit.h"

namespace gb {

namespace {
constexpr glm::vec2 kBossSize{240, 240};
constexpr float kBossScale = 0.42f;
// For world 2: high in the view of world 1, under the cloud over the world to come.
constexpr glm::vec2 kBossStart{60, 1060};
// Equals NewWorldReveal::kStep, the time the reveal waits for each hop. Change them together, or
// buttons will pop before he lands or after he has stood waiting.
constexpr float kHop = 0.3f;

// Starts fully transparent and switched off. It takes the pointer, so while it is on it can keep
// presses from what lies under it, even at alpha 0.
UIBossOpenNewMap& add_overlay(Object& content) {
    Image& shade = kit::picture(content, "BossOverlay", {.color = Color::black(0), .takes_pointer = true});
    auto& overlay = shade.object().add<UIBossOpenNewMap>();
    overlay.BG = Ref<Graphic>(shade);
    shade.object().set_active(false);
    return overlay;
}

// The outer element is the one that moves; its anchor at the bottom centre makes its position a
// point in the content's space. The inner one carries the skeleton, its offset and its scale,
// which draws the 240-unit box about 101 units wide.
BossMoveOnMap& add_boss(Object& content, UIBossOpenNewMap& overlay) {
    Object& spot =
        kit::element(content, "BossMoveOnMap", {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .size = kBossSize});
    Object& look = kit::element(spot, "Octopus", {.position = {0, -70}, .size = kBossSize});
    look.set_local_scale(kBossScale);
    look.add<SkeletonGraphic>("octopus");
    auto& anim = look.add<AnimationBossMove>();
    anim.start = "start";
    anim.move = "move";
    anim.eventEndStart = "end_start";
    anim.eventPlayJumpAudio = "play_jump_audio";
    anim.eventPlaySmileAudio = "play_smile_audio";
    auto& boss = spot.add<BossMoveOnMap>();
    boss.UIFade = Ref<UIBossOpenNewMap>(overlay);
    boss.myAnim = Ref<AnimationBossMove>(anim);
    boss.jumpAudio = "sounds/boss_jump";
    boss.smileAudio = "sounds/boss_smile";
    boss.duration = kHop;
    boss.posStart = kBossStart;
    // The boss and his animation refer to each other, so this link can be made only once both
    // exist.
    anim.parent = Ref<BossMoveOnMap>(boss);
    spot.set_active(false);
    return boss;
}
}  // namespace

// Needs map.recY to be set, as it is used without a test. The overlay is added before the boss,
// who is to stand in front of it.
NewWorldReveal& world_reveal_view(LevelManager& map) {
    Object& content = map.recY->object();
    UIBossOpenNewMap& overlay = add_overlay(content);
    BossMoveOnMap& boss = add_boss(content, overlay);
    auto& reveal = map.object().add<NewWorldReveal>();
    reveal.levelManager = Ref<LevelManager>(map);
    reveal.boss = Ref<BossMoveOnMap>(boss);
    // The callback may outlive the reveal, so it holds a reference and does nothing once that is
    // empty.
    map.startReveal = [ref = Ref<NewWorldReveal>(reveal)] {
        if (ref) ref->ShowLevelNewMap();
    };
    return reveal;
}

}  // namespace gb
