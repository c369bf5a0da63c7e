#pragma once
// The level's background object: fits itself to the camera's aspect when created (wider screens stretch it
// across, taller ones stretch it up and lift it), and carries the floor picture under the board, which a
// downloaded floor may replace. Positions are local world units.

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace gb {

class SpriteRenderer;

struct FloorSetup {
    glm::vec3 Position{0};
    float Scale = 1;
};
struct DefaultFloor {
    int Level = 0;
    int Id = 0;
};

class BackgroundScaler : public Component {
public:
    struct Fit {
        float scaleX, scaleY, posY;
    };
    static constexpr int kDefaultLevels = 10;  // levels that take their floor from lstDefaultMap

    Ref<SpriteRenderer> floor;
    std::vector<FloorSetup> lstFloorSetup;
    std::vector<DefaultFloor> lstDefaultMap;
    std::vector<SpriteRef> lstSpriteLoaded;
    float scaleX = 1, scaleY = 1, posY = 0;

    // The scale and lift for a camera aspect (width over height).
    static Fit FitFor(float aspect);
    // Swaps in the downloaded floor of this level, when there is one.
    void SetFloor();
    // The downloaded floor a level shows: -1 keeps the scene's own.
    int FloorIndex(int level, int idFloor) const;

protected:
    void awake() override;
    // The level's state machine has chosen the floor number when it was created, before any start.
    void start() override { SetFloor(); }
};

}  // namespace gb
