#pragma once
// What the world and the interface particle components share: an effect from content/effects/<name>.json, its
// emitters and particles, and their simulation on the Animate stage in scaled time from the component's enable
// step to its disable step. Randomness comes from the cosmetic stream, so a seed gives the same effect.
//
// scale is the particle scaler: sizes, speeds, offsets and gravity multiply by it. Attached particles live in the
// effect's own space and follow a change of scale at once; the others are left behind where they were born, in the
// space the component names, and keep the scale they were born with.

#include <memory>
#include <optional>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "platform/anim/effect_data.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"

namespace gb {

class Component;

struct ParticleOptions {
    bool play_on_enable = true;
};

// One particle as drawn: corners top left, top right, bottom right, bottom left.
struct ParticleQuad {
    glm::vec2 corners[4];
    glm::vec2 uv_min, uv_max;
    TextureId texture = kWhiteTexture;
    Color color;
    Blend blend = Blend::Alpha;
};

class ParticlePlayer {
public:
    float scale = 1;
    float speed = 1;           // playback speed; 0 holds every particle where it is
    std::optional<bool> loop;  // when set, replaces the emitters' own looping

    // Starts emitting from the beginning; particles already out live on.
    void play();
    // Stops emitting; particles already out live on.
    void stop();
    // Removes every particle.
    void clear();
    bool emitting() const { return m_emitting; }
    // Emitting, or particles still out.
    bool is_alive() const;
    size_t particle_count() const;

    // Moves on by seconds; the Animate stage calls it.
    void simulate(float seconds);

protected:
    // units_per_pixel: the effect's own space per design pixel of the file.
    ParticlePlayer(std::shared_ptr<const EffectData> data, ParticleOptions options, float units_per_pixel);
    ~ParticlePlayer();
    ParticlePlayer(const ParticlePlayer&) = delete;
    ParticlePlayer& operator=(const ParticlePlayer&) = delete;

    // The effect's own space as seen from the space where particles are left behind.
    virtual glm::mat3 emitter_space() const = 0;
    // From the owning component's enable and disable steps.
    void start_playing(Component& owner);
    void stop_playing();
    bool has_data() const { return m_data != nullptr; }
    // The live particles as quads in the space where particles are left behind; tint colours the emitters marked
    // `tinted`.
    void build(std::vector<ParticleQuad>& out, Color tint);

private:
    struct Particle {
        glm::vec2 position, velocity;  // own space (a second) when attached, else the space they are left in
        float age = 0, life = 1, size = 1, rotation = 0, spin = 0, born_scale = 1;
        Color color;
        int picture = 0;
    };
    struct Emitter {
        std::vector<Particle> particles;
        std::vector<SpriteRef> pictures;
        float time = 0;  // since play
        float owed = 0;  // fractional particles of the rate
        int bursts = 0;  // passes whose burst has gone out
    };

    void emit(const EmitterData& data, Emitter& emitter, int count);
    void emit_for(const EmitterData& data, Emitter& emitter, float seconds);

    std::shared_ptr<const EffectData> m_data;
    std::vector<Emitter> m_emitters;
    ParticleOptions m_options;
    float m_units;
    bool m_emitting = false;
};

}  // namespace gb
