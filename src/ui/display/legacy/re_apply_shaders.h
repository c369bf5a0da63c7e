#pragma once
// Holds back the particle effects of an object and its children until a second after the scene starts, so that a
// burst placed in a scene does not fire while the scene is still being put together.

#include <vector>

#include "platform/core/component.h"

namespace gb {

class ParticlePlayer;
class Renderer;

class ReApplyShaders : public Component {
public:
    std::vector<Ref<Renderer>> renderers;  // every renderer of the object and its children

    void SetActive();

protected:
    void awake() override;
    void start() override;

private:
    std::vector<ParticlePlayer*> particles() const;
};

}  // namespace gb
