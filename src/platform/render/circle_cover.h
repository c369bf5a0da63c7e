#pragma once
// A full-screen cover with a circular hole, for cut-scenes: the colour hides everything drawn before it except
// inside the hole, whose edge fades over `softness`. Either value drives it alone: `opacity` fades the whole cover
// (0 clear, 1 covered); `offset` opens the hole (0 or less: no hole, 1: the hole spans the screen). Triangles only.

#include <glm/vec2.hpp>

#include "platform/render/renderer.h"

namespace gb {

class CircleCover : public Renderer {
public:
    Color color = Color::black();
    float opacity = 1;
    float offset = 0;
    float softness = 0.15f;        // the fading edge, as a share of the distance from the centre to a far corner
    glm::vec2 centre{0.5f, 0.5f};  // the hole's centre on the screen, 0 to 1 from the top left

    void draw(DrawList& list, const View& view) override;
};

}  // namespace gb
