#pragma once
// The boss transition after a lost level and the game-over screen that follows it, on the level's canvas.

namespace gb {

class FormPreGameOver;
class Object;

// Builds both, hidden; the transition holds the game-over screen.
FormPreGameOver& add_game_over_screens(Object& canvas);

}  // namespace gb
