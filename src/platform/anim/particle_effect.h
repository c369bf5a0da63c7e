#pragma once
// A particle effect in the world (see ParticlePlayer): lengths of the file are design pixels, 100 to a world unit,
// and particles left behind stay where they were in the world. Plays when enabled unless told not to. The colour
// given in code tints the emitters marked `tinted`.
//
//     auto& pop = object.add<ParticleEffect>("pop");
//     pop.scale = 0.5f;

#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/particle_player.h"
#include "platform/render/properties.h"
#include "platform/render/renderer.h"

namespace gb {

class ParticleEffect : public Renderer, public Tintable, public ParticlePlayer {
public:
    explicit ParticleEffect(std::string_view name, ParticleOptions options = {});
    explicit ParticleEffect(std::shared_ptr<const EffectData> data, ParticleOptions options = {});

    Color color() const override { return m_tint; }
    void set_color(Color color) override { m_tint = color; }

    void draw(DrawList& list, const View& view) override;

protected:
    void on_enable() override;
    void on_disable() override;
    glm::mat3 emitter_space() const override;

private:
    Color m_tint = Color::white();
    std::vector<ParticleQuad> m_quads;
};

}  // namespace gb
