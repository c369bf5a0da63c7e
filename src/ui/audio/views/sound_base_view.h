#pragma once
// Builds the kept audio object and fills the hub's catalogue from the baked sounds and music.

namespace gb {

class SoundBase;

// The hub, made on first call; later calls give the same one.
SoundBase& add_sound_base();

}  // namespace gb
