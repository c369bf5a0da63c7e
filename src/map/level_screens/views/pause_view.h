#pragma once
// The level's pause screen and its quit confirmation, on the level's canvas.

namespace gb {

class FormPause;
class Object;

// Builds both, hidden; the pause screen holds the quit confirmation.
FormPause& add_pause_screens(Object& canvas);

}  // namespace gb
