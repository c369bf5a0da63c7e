#pragma once
// The heroes who act over the board: the four partners, each with his cover, figure, effects and voices, and
// Poseidon with his white flash. They lie on a canvas of their own over the board and its bars and under the
// level's screens, all hidden until called, and are handed to GamePlay.

namespace gb {

class GamePlay;

void build_partner_heroes(GamePlay& play);

}  // namespace gb
