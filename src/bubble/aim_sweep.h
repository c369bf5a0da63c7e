#pragma once
// The aim's sweeps of the board, made alike by the aim line and by the shot's aim-lock search. A bubble that the aim
// only grazes is then met by both or by neither: the same calls on the same numbers give the same answer, where two
// casts that differ in their last bits may not.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/physics/physics.h"

namespace gb::aim_sweep {

inline constexpr float kLength = 20;
inline constexpr float kStart = 1;  // from the shooter's centre along the aim, clear of the shooter itself

// The board bubbles that a shot from `from` aimed along `u` (of any length) meets with its body, nearest first, each
// at where the shot's centre then stands (`centroid`); distances are from `from`.
std::vector<RaycastHit> ahead(glm::vec2 from, glm::vec2 u);
// The first border ("Border") on that aim, where a shot that meets no bubble mirrors.
RaycastHit border(glm::vec2 from, glm::vec2 u);
// The board bubbles met from a side wall's point along the aim mirrored there, (-u.x, u.y), nearest first.
std::vector<RaycastHit> mirrored(glm::vec2 wall, glm::vec2 u);
// Whether the aim that met `wall` (a border hit) ends at the top border there or, mirrored at that side wall,
// next: an aim that goes on to the other wall bounces again, past what the aim lock and the aim line look at.
bool ends_at_top(const RaycastHit& wall, glm::vec2 u);

}  // namespace gb::aim_sweep
