#pragma once
// The menu scene, "menuNew": the first scene a player sees, with the logo, the play button and the start-up prompts.

namespace gb {

void add_menu_scene();

}  // namespace gb
