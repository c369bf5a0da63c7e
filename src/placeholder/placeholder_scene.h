#pragma once
// What the window shows until the game's scenes arrive: the sea and a few bubbles bobbing on it.

namespace gb {

void add_placeholder_scene();

}  // namespace gb
