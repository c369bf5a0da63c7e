#pragma once
// The audio mixer, started once at start-up. Without a sound device the game runs silent: clips are found but not
// decoded, sources keep their state, and nothing plays. Main thread only.

#include <string_view>

#include "platform/audio/audio_clip.h"

namespace gb {

struct AudioOptions {
    int channels = 32;  // grows on demand when many effects overlap
    int frequency = 44100;
    float shortest_stream = 10;  // seconds: a longer Ogg clip is decoded as it plays, a shorter one whole
};

class Audio {
public:
    // True when a sound device was opened; false means silence, after one log line.
    static bool start(AudioOptions options = {});
    static void shut_down();
    static bool has_device();

    // A clip by name, found on first use and kept, and decoded when first played or measured. A missing one logs
    // once and gives an empty clip; an unreadable one logs at its first play and plays nothing.
    static AudioClip clip(std::string_view name);

    // Silences everything at once, playing or not; sources keep their own volumes.
    static void set_muted(bool muted);
    static bool muted();
};

}  // namespace gb
