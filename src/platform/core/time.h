#pragma once
// The game's two clocks as the loop advances them. Seconds throughout. Scaled time drives physics, tweens and
// waits; unscaled time drives what must run while the game is paused (stand-ins, the loading cover).

#include <cstdint>

namespace gb {

struct Time {
    static constexpr float fixed_delta = 0.02f;  // physics step

    static inline float scale = 1.0f;        // 0 pauses scaled time
    static inline float delta = 0;           // scaled seconds of this frame
    static inline float unscaled_delta = 0;  // real seconds of this frame
    static inline double time = 0;           // scaled seconds since start
    static inline double unscaled_time = 0;  // real seconds since start
    static inline double fixed_time = 0;     // scaled seconds of the last physics step
    static inline int64_t frame = 0;         // frames since start
    static inline bool in_fixed_step = false;

    // Moves the clocks one frame on; called by the loop only.
    static void advance(float real_seconds) {
        unscaled_delta = real_seconds;
        delta = real_seconds * scale;
        unscaled_time += unscaled_delta;
        time += delta;
        ++frame;
    }
    static void reset() {
        scale = 1;
        delta = unscaled_delta = 0;
        time = unscaled_time = fixed_time = 0;
        frame = 0;
        in_fixed_step = false;
    }
};

}  // namespace gb
