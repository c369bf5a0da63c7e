#pragma once
// The bubble templates: the bubble itself ("ball", whose name the contact rules recognise) and one visual a kind,
// "Balls/1" to "Balls/159".

#include <string>
#include <string_view>

namespace gb {

inline constexpr std::string_view kBallTemplate = "ball";
inline constexpr float kBallDrawnWidth = 0.6f;  // world units, one cell across

// "Balls/<kind>".
std::string ball_visual_name(int kind);
void add_ball_templates();

}  // namespace gb
