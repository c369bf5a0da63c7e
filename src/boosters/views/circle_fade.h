#pragma once
// A full-screen cover for the story that darkens the edges more than the middle, so that what stands in the centre
// stays lit. Its opacity runs from 0 (clear) to 1 (fully covered at the edges); the graphic's colour is its tint.

#include "platform/ui/graphic.h"

namespace gb {

class CircleFade : public Graphic {
public:
    float opacity = 0;
    float centreShare = 0.7f;  // how much of the opacity the middle gets

    void populate(GraphicMesh& mesh) override;
    bool invisible(float group_alpha) const override { return group_alpha * opacity <= 0; }
};

}  // namespace gb
