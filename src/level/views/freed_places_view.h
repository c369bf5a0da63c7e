#pragma once
// Where rescued kittens gather: 34 places on the deck, in rows around the cannon, clear of the crate, the cannon's
// mouth and Jack, and under the booster bar only where it is not. World units.

#include <vector>

#include <glm/vec2.hpp>

namespace gb {

class GamePlay;

// The places in the order the figures draw them from: the nearer rows first.
std::vector<glm::vec2> freed_places();
void build_freed_places(GamePlay& play);

}  // namespace gb
