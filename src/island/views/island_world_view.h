#pragma once
// The island itself: the sea and the island's ground as the camera's world, and the five buildings on their plots,
// each with its looks per level and its plate, storage badge, upgrade marker and buttons, which follow it on the
// screen canvas.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/ref.h"

namespace gb {

class Object;
class YourIslandManager;
class Renderer;
class Canvas;

struct IslandWorldParts {
    Object& world;
    Object& plates;  // the screen element that the buildings' interface lies in
    // The lighthouse's pictures and interface layer, which the first visit lifts above its dimming.
    std::vector<Ref<Renderer>> lighthouseRenderers = {};
    Ref<Canvas> lighthouseLayer = {};
    Ref<Object> lighthouseGoldHand = {};  // points at its coins while the first visit waits for the harvest
};

// Where the world's rectangle lies and how large it is, in world units; the camera's bounds.
inline constexpr glm::vec2 kIslandWorldSize{24, 24};

IslandWorldParts island_world_view(Object& canvas, YourIslandManager& manager);

}  // namespace gb
