/*
 * Switches the effect on first, then sets its text, restarts its tween and plays its sound,
 * skipping whichever of these the object lacks.
 */
#include "level/offers/plus_moves_text.h"

#include "platform/anim/tween_set.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace gb {

void show_plus_moves(Object& effect, const std::string& words) {
    effect.set_active(true);
    if (auto* text = effect.get_in_children<Text>(true)) text->set_text(words);
    if (auto* tweens = effect.get<TweenSet>(); tweens && tweens->has("Show")) tweens->restart("Show");
    if (auto* sound = effect.get<AudioSource>()) sound->play();
}

}  // namespace gb
