#pragma once
// The kit's own sounds: clicks and the open and toast chimes, played as overlapping one-shots through the audio
// hub while sound is on.

namespace gb::kit {

void play_sound(const char* clip);

}  // namespace gb::kit
