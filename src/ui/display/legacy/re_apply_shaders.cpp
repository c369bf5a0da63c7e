#include "ui/display/legacy/re_apply_shaders.h"

#include "platform/anim/particle_effect.h"
#include "platform/anim/particle_graphic.h"
#include "platform/core/object.h"

namespace gb {

namespace {
constexpr float kPlayDelay = 1;
}

std::vector<ParticlePlayer*> ReApplyShaders::particles() const {
    std::vector<ParticlePlayer*> found;
    for (auto* effect : object().get_all_in_children<ParticleEffect>(true)) found.push_back(effect);
    for (auto* graphic : object().get_all_in_children<ParticleGraphic>(true)) found.push_back(graphic);
    return found;
}

void ReApplyShaders::awake() {
    for (Renderer* renderer : object().get_all_in_children<Renderer>(true)) renderers.emplace_back(renderer);
    for (ParticlePlayer* player : particles()) player->stop();
}

// Materials and shaders are the renderer's own here, so there is nothing to bind again; only the wait remains.
void ReApplyShaders::start() {
    after(kPlayDelay, &ReApplyShaders::SetActive);
}

void ReApplyShaders::SetActive() {
    for (ParticlePlayer* player : particles()) player->play();
}

}  // namespace gb
