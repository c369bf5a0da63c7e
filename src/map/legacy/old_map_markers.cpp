/*
 * Sets up three kinds of map marker from saved values and the level count when they start, and
 * animates a breaking gate and newly won stars. gate and Level get their numbers from their object
 * names and use them to build their Prefs keys. The markers find their parts by child index, so
 * the order of children in the scene matters; a missing child is passed over.
 */
#include "map/legacy/old_map_markers.h"

#include <array>

#include <fmt/format.h>

#include "map/legacy/name_number.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "ui/legacy_state/game_controller.h"

namespace gb {

namespace {
constexpr int kStars = 3;
constexpr float kFirstStarDelay = 0.2f;
constexpr float kStarStep = 0.4f;
constexpr float kTilt = -20;
constexpr float kTiltSeconds = 1;
constexpr float kRiseSeconds = 0.4f;
constexpr float kFallSeconds = 0.6f;
// Offsets from each star's resting place: the outer two fan out sideways, the middle one rises
// twice as high.
constexpr std::array<glm::vec2, kStars> kStarRise{{{-1, 1}, {0, 2}, {1, 1}}};
constexpr size_t kCounterChild = 3;

void show(Object* object, bool shown) {
    if (object) object->set_active(shown);
}
Object* child_or_null(const Object& parent, size_t index) {
    return index < parent.child_count() ? &parent.child(index) : nullptr;
}
}  // namespace

void gate::start() {
    // A name without a readable number gives 0, and the saved key is then "gate0".
    gate_id = NameNumber(object().name(), kNumberFrom).value_or(0);
    if (!skeleton) skeleton = Ref<SkeletonAnimation>(object().get<SkeletonAnimation>());
    // A gate saved as broken goes straight to its broken loop, without the breaking animation.
    if (Prefs::get_int("gate" + std::to_string(gate_id)) == 1) ShowBroken();
}

void gate::break_gate() {
    if (skeleton && skeleton->valid()) skeleton->skeleton().set_animation(0, G_break, false);
    // The breaking animation plays once; the broken loop replaces it after kBreakSeconds, whatever
    // the animation's own length.
    after(kBreakSeconds, &gate::ShowBroken);
}

void gate::ShowBroken() {
    if (skeleton && skeleton->valid()) skeleton->skeleton().set_animation(0, G_broked, true);
}

void user_map::start() {
    const int scored = game_controller::current ? game_controller::current->count_level() : 0;
    if (Object* counter = child_or_null(object(), kCounterChild)) {
        if (Object* line = child_or_null(*counter, 0)) {
            if (auto* text = line->get<Text>()) text->set_text(std::to_string(scored + 1));
        }
    }
    // The marker's place among its siblings moves one step per ten levels: with 23 scored the
    // counter reads 24 and the index is 2.
    object().set_sibling_index(scored / kLevelsPerGate);
}

std::string Level::StarsKey(int level) {
    return fmt::format("Level.{:03}.StarsCount", level);
}

void Level::start() {
    number = NameNumber(object().name(), kNumberFrom).value_or(0);
    const int stars = Prefs::get_int(StarsKey(number));
    if (stars <= 0) return;
    show(child_or_null(object(), 0), true);
    // A saved count above the number of children does no harm, as child_or_null gives null and
    // show ignores it.
    if (Object* row = child_or_null(object(), 1))
        for (int i = 0; i < stars; ++i) show(child_or_null(*row, static_cast<size_t>(i)), true);
}

// Stars start 0.2, 0.6 and 1.0 seconds after the call. The rise lasts as long as the step between
// stars, so one begins to fall as the next goes up.
Routine Level::IEShowStarWin() {
    co_await seconds(kFirstStarDelay);
    show(child_or_null(object(), 0), true);
    Object* row = child_or_null(object(), 1);
    for (int i = 0; row && i < kStars; ++i) {
        Object* star = child_or_null(*row, static_cast<size_t>(i));
        if (!star) break;
        // Rocks back and forth without end, and so goes on after the star has landed.
        tween::rotate_local(*star, kTilt, kTiltSeconds, {.loops = -1, .loop_type = LoopType::Yoyo});
        const glm::vec3 rest = star->local_position();
        tween::move_local(*star, rest + glm::vec3(kStarRise[static_cast<size_t>(i)], 0), kRiseSeconds)
            .on_complete([s = Ref<Object>(*star), rest] {
                // The star may be destroyed during its rise, so the callback holds a Ref and
                // checks it.
                if (s) tween::move_local(*s, rest, kFallSeconds);
            });
        co_await seconds(kStarStep);
        // The children may have changed during the wait, so the row is looked up again; a null row
        // ends the loop.
        row = child_or_null(object(), 1);
    }
}

}  // namespace gb
