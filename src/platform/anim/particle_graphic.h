#pragma once
// A particle effect inside a canvas (see ParticlePlayer): the interface twin of ParticleEffect, played the same
// way. Lengths of the file are canvas units (design pixels), and particles left behind stay where they were in the
// canvas, whatever moves the element or the camera. The graphic's colour tints the emitters marked `tinted`. It
// takes no pointer unless its raycast target is turned on.
//
//     auto& stars = element.add<ParticleGraphic>("reward_stars");
//     stars.scale = 2;

#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/particle_player.h"
#include "platform/ui/graphic.h"

namespace gb {

class ParticleGraphic : public Graphic, public ParticlePlayer {
public:
    explicit ParticleGraphic(std::string_view name, ParticleOptions options = {});
    explicit ParticleGraphic(std::shared_ptr<const EffectData> data, ParticleOptions options = {});

    void populate(GraphicMesh& mesh) override;
    // Its colour tints only the emitters marked tinted, so a clear colour still shows the others, as in the world.
    bool invisible(float group_alpha) const override { return group_alpha <= 0; }

protected:
    void on_enable() override;
    void on_disable() override;
    glm::mat3 emitter_space() const override;

private:
    // The space particles are left in: the canvas's, or the world's without a canvas.
    glm::mat3 left_space_to_world() const;

    std::vector<ParticleQuad> m_quads;
};

}  // namespace gb
