/*
 * Sets up the level's named effect objects, each a scene root with a ParticleEffect and the
 * component that goes with it. effect_at makes the shared part, and build_level_effects then adds
 * the component, links sounds and names, and overrides the order or scale where an effect differs.
 * All but the bottom glow are placed where the catapult stands.
 */
#include "level/views/level_effects_view.h"

#include <array>
#include <string>

#include "level/effects/base_particle.h"
#include "level/effects/particle_systems.h"
#include "platform/anim/particle_effect.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"

namespace gb {

namespace {
constexpr glm::vec2 kBottomAt{0, -6.2f};
constexpr float kItemScale = 0.8f;
constexpr int kBottomOrder = -80;    // over the deck, under the cannon
constexpr int kOverBubbleOrder = 1;  // bubbles draw at 0: what happens to the loaded one shows over it

struct Show {
    const char* name;
    const char* effect;
};
// The size must match the rows: with a row removed and 8 kept, the last entry would hold null
// pointers, and the loop would build a std::string from one.
constexpr std::array<Show, 8> kShows{{{"Play_ParticleMoreWay", "booster_show_more_way"},
                                      {"Play_Booster0", "booster_rainbow"},
                                      {"Play_Booster1", "booster_dragon"},
                                      {"Play_Booster2", "booster_show_more_way"},
                                      {"Play_Booster3", "booster_lock_devil"},
                                      {"Play_Booster4", "booster_lock_dead"},
                                      {"Play_Booster5", "booster_three_ball_show"},
                                      {"Play_Booster6", "booster_locksub_holo"}}};

// The object with its effect first, so that the component collects it when added.
Object& effect_at(const std::string& name, const char* effect, glm::vec2 at) {
    Object& made = Object::create(name);
    made.set_position(at);
    auto& particles = made.add<ParticleEffect>(effect);
    particles.sorting_layer = "Effect";
    particles.scale = kItemScale;
    particles.order = kOverBubbleOrder;
    return made;
}
}  // namespace

void build_level_effects(Object& catapult) {
    // Read once, and the effects are not children of the catapult, so they stay here if it moves
    // later.
    const glm::vec2 at(catapult.position());
    effect_at("Particle_Red", "loaded_fire", at).add<Particle_Red>();
    effect_at("Particle_Green", "loaded_tree", at).add<Particle_Green>();
    effect_at("Particle_Blue", "loaded_water", at).add<Particle_Blue>();
    effect_at("Particle_Yellow", "loaded_sun", at).add<Particle_Yellow>();
    Object& crate = effect_at("Particle_BoxBall", "crate_break", at);
    auto& box = crate.add<Particle_BoxBall>();
    auto& boxSound = crate.add<AudioSource>();
    boxSound.clip = Audio::clip("sounds/open_gate");
    box.audioSource = boxSound;
    Object& dragon = effect_at("Particle_dragon", "dragon", at);
    auto& storm = dragon.add<AudioSource>();
    storm.clip = Audio::clip("sounds/godsea_thunder");
    dragon.add<Particle_dragon>().audio = storm;
    for (const Show& show : kShows) {
        Object& made = effect_at(show.name, show.effect, at);
        auto& component = made.add<ParticleShow>();
        component.strPlay = show.name;
        // Skipping four characters drops "Play" and keeps the underscore, so
        // "Play_ParticleMoreWay" gives "Stop_ParticleMoreWay". Names in kShows must therefore
        // begin with a four-letter word.
        component.strStop = std::string("Stop") + (show.name + 4);  // "Stop_Booster0": posted by nobody
    }
    Object& glow = effect_at("ParticleSystems", "catapult_glow", at);
    glow.get<ParticleEffect>()->order = 0;  // behind the loaded bubble
    glow.add<ParticleSystems>();
    Object& bottom = effect_at("BottomEffect", "bottom_glow", kBottomAt);
    bottom.get<ParticleEffect>()->scale = 1;
    bottom.add<ParticleControl>();
    // The order goes in through ParticleSorting; the ParticleEffect itself still carries the 1
    // that effect_at gave it.
    bottom.add<ParticleSorting>().sortingOrder = kBottomOrder;
}

}  // namespace gb
