#pragma once
// The bot's eye and hand: from what the screen shows of a level (the bubbles on the board by colour and place, the
// loaded bubble and the next one), the point to release at. It knows the rules a player learns by looking: a shot
// flies straight, bounces once off a side wall, stops at the first bubble it meets and joins the bubbles of its
// colour that it touches; three or more burst, and what hung only from them falls. World units throughout.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace gb::drive {

struct SeenBubble {
    glm::vec2 at;
    std::string colour;  // the bubble's tag: "blue", "iron", ...
    bool target = false;
};

struct SeenBoard {
    std::vector<SeenBubble> bubbles;
    glm::vec2 cannon{0, -3.15f};
    std::string loaded, next;
    float top = 5.5f;   // touches above this do not aim
    float low = -2.0f;  // nor touches below this, nor a release that a touch slid to
};

struct Aim {
    glm::vec2 release;  // where the finger lets go
    glm::vec2 press;    // where it touches first, clear of every button
    bool swap_first = false;
    float value = 0;  // what the bot expects of it
};

struct BotRules {
    float wall = 3.6f;          // inner faces of the side walls
    float shot_radius = 0.05f;  // the flying bubble's body
    float reach = 0.27f;        // how close a shot passes a bubble before it stops
    float spacing = 0.6f;       // centre to centre of touching bubbles
    float touch = 0.66f;        // bubbles closer than this touch
    int directions = 161;       // aims tried between the two sides
    bool look_ahead = true;     // weighs the next bubble too, and swaps for it when it suits the board better
};

// The best release for the loaded bubble (or for the next one, after a swap); nothing when no aim reaches the
// board's space.
std::optional<Aim> choose_aim(const SeenBoard& board, const BotRules& rules = {});

// A casual player's hand: the shot that looks best for the loaded bubble alone, released a few degrees off, as a
// thumb on a phone does. The same seed on the same boards gives the same releases.
struct CasualOptions {
    float spread_degrees = 2.5f;  // standard deviation of the miss, along the angle of release
    uint64_t seed = 1;
};

class CasualHand {
public:
    explicit CasualHand(CasualOptions options = {});
    // A release near the best one for the loaded bubble; never a swap. Nothing when no aim reaches the board.
    std::optional<Aim> choose(const SeenBoard& board, BotRules rules = {});

private:
    CasualOptions m_options;
    std::mt19937_64 m_random;
};

// Where a shot released toward direction from the cannon comes to rest, and which bubble it touched (index into
// board.bubbles), following one wall bounce.
struct Landing {
    glm::vec2 at;
    std::optional<size_t> touched;
};
std::optional<Landing> trace_shot(const SeenBoard& board, glm::vec2 direction, const BotRules& rules = {});

}  // namespace gb::drive
