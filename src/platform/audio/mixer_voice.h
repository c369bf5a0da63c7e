#pragma once
// One sound playing on a mixer channel. A channel is reused once its sound ends, so a voice holds the token of its
// own play and operations on a voice whose channel moved on do nothing.

#include <cstdint>

namespace gb {

namespace detail {
struct ClipData;
}

struct Voice {
    int channel = -1;
    uint64_t token = 0;
};

namespace mixer {
// A voice that plays nothing without a device or without decoded sound.
Voice play(const detail::ClipData& clip, bool loop, float volume);
void stop(const Voice& voice);
void pause(const Voice& voice, bool paused);
void set_volume(const Voice& voice, float volume);
// The voice still has its channel and sounds.
bool sounding(const Voice& voice);
}  // namespace mixer

}  // namespace gb
