#pragma once
// Long clips (music, ambience) are not decoded whole: their Ogg file stays in memory and is decoded as it plays, on
// the mixer's thread, into the channel that plays it. A track decoded whole took a fifth of a second of the main
// thread and some 10 MB for each minute.

#include <memory>
#include <optional>
#include <string>

namespace gb::stream {

// What a playing stream needs of its file: the Ogg bytes and their length.
struct Source {
    std::shared_ptr<const std::string> bytes;
    float seconds = 0;
    long frames = 0;  // per channel
};

// The file's Ogg bytes when it is long enough to stream and in the mixer's own rate and channels; otherwise none,
// and the clip is decoded whole as before.
std::optional<Source> open(std::string bytes, float shortest_seconds);

// Plays `source` on `channel` at `volume` (0 to MIX_MAX_VOLUME), looping or once; the channel, or -1 when it
// cannot. The decoder is freed when its channel ends or is halted.
int play(const Source& source, int channel, bool loop, int volume);

// Frees the silence that streams play over; at the mixer's close.
void shut_down();

}  // namespace gb::stream
