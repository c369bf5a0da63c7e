#pragma once
// A particle effect from content/effects/<name>.json, played on the Animate stage in scaled time. Plays when
// enabled unless told not to. Randomness comes from the cosmetic stream, so a seed gives the same effect.
//
// scale is the particle scaler: sizes, speeds, offsets and gravity multiply by it. Attached particles follow a
// change at once; particles left in the world keep the scale they were born with. The colour given in code tints
// the emitters marked `tinted`.

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/anim/effect_data.h"
#include "platform/render/properties.h"
#include "platform/render/renderer.h"

namespace gb {

struct ParticleOptions {
    bool play_on_enable = true;
};

class ParticleEffect : public Renderer, public Tintable {
public:
    explicit ParticleEffect(std::string_view name, ParticleOptions options = {});
    explicit ParticleEffect(std::shared_ptr<const EffectData> data, ParticleOptions options = {});

    float scale = 1;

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

    Color color() const override { return m_tint; }
    void set_color(Color color) override { m_tint = color; }

    // Moves on by seconds; the Animate stage calls it.
    void simulate(float seconds);
    void draw(DrawList& list, const View& view) override;

protected:
    void awake() override;
    void on_enable() override;
    void on_disable() override;

private:
    struct Particle {
        glm::vec2 position, velocity;  // world units (a second): the object's space when attached, else the world's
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
    Color m_tint = Color::white();
    bool m_emitting = false;
};

}  // namespace gb
