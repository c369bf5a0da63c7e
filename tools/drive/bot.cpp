#include "drive/bot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace gb::drive {

namespace {

constexpr float kFirstAngle = 8, kLastAngle = 172;  // degrees from the right-hand side
constexpr float kTopRowBand = 0.1f;                 // bubbles this close to the highest hang from the top
constexpr float kSwapMargin = 5;
// Where a finger lets go: on the aim, well above the cannon, but never on the partner item buttons beside the
// cannon (outside kReleaseSide and below kButtonsTop), which would take the touch instead.
constexpr float kReleaseHeight = 4.5f;
constexpr float kReleaseSide = 2.3f, kButtonsTop = -0.3f;

// Points of a play: each bubble of the burst group, more for each that falls, most for targets.
constexpr float kBurstValue = 10, kFallValue = 15, kTargetValue = 60;
constexpr float kMissValue = -5, kTouchSameValue = 3, kHeightValue = 0.1f;
// A shot that comes to rest against a death bubble ends the level.
constexpr float kDeathValue = -1000;
const std::string kDeathTag = "die";
const std::string kRainbowTag = "Rainbow";

// The first t > 0 at which origin + t * direction comes within radius of centre.
std::optional<float> meet(glm::vec2 origin, glm::vec2 direction, glm::vec2 centre, float radius) {
    const glm::vec2 to = centre - origin;
    const float along = glm::dot(to, direction);
    if (along <= 0) return std::nullopt;
    const float aside2 = glm::dot(to, to) - along * along;
    if (aside2 > radius * radius) return std::nullopt;
    const float t = along - std::sqrt(radius * radius - aside2);
    return t > 0 ? std::optional(t) : std::nullopt;
}

float top_row(const SeenBoard& board) {
    float top = -1e9f;
    for (const SeenBubble& b : board.bubbles) top = std::max(top, b.at.y);
    return board.bubbles.empty() ? board.top : top;
}

bool touching(glm::vec2 a, glm::vec2 b, const BotRules& rules) {
    return glm::distance(a, b) <= rules.touch;
}

// Which bubbles touch which: worked out once a board, as a player takes in the board once a shot.
struct Touches {
    std::vector<std::vector<size_t>> of;
    std::vector<bool> top;  // hangs from the top itself
};

Touches touches_of(const SeenBoard& board, const BotRules& rules) {
    const size_t n = board.bubbles.size();
    Touches t{std::vector<std::vector<size_t>>(n), std::vector<bool>(n, false)};
    const float top = top_row(board);
    for (size_t i = 0; i < n; ++i) {
        t.top[i] = board.bubbles[i].at.y >= top - kTopRowBand;
        for (size_t j = i + 1; j < n; ++j)
            if (touching(board.bubbles[i].at, board.bubbles[j].at, rules)) t.of[i].push_back(j), t.of[j].push_back(i);
    }
    return t;
}

// Indices of the bubbles of colour reached from the landing through touching bubbles of that colour.
std::vector<size_t> same_colour_group(const SeenBoard& board, const Touches& touches, glm::vec2 landing,
                                      const std::string& colour, const BotRules& rules) {
    std::vector<size_t> group;
    std::vector<bool> seen(board.bubbles.size(), false);
    for (size_t i = 0; i < board.bubbles.size(); ++i)
        if (board.bubbles[i].colour == colour && touching(landing, board.bubbles[i].at, rules))
            seen[i] = true, group.push_back(i);
    for (size_t k = 0; k < group.size(); ++k)
        for (size_t j : touches.of[group[k]])
            if (!seen[j] && board.bubbles[j].colour == colour) seen[j] = true, group.push_back(j);
    return group;
}

// How many bubbles would hang from nothing once the group has gone, and how many of those are targets.
std::pair<int, int> falls_after(const SeenBoard& board, const Touches& touches, const std::vector<size_t>& gone) {
    const size_t n = board.bubbles.size();
    std::vector<bool> removed(n, false), held(n, false);
    for (size_t i : gone) removed[i] = true;
    std::vector<size_t> frontier;
    for (size_t i = 0; i < n; ++i)
        if (!removed[i] && touches.top[i]) held[i] = true, frontier.push_back(i);
    while (!frontier.empty()) {
        const size_t here = frontier.back();
        frontier.pop_back();
        for (size_t j : touches.of[here])
            if (!removed[j] && !held[j]) held[j] = true, frontier.push_back(j);
    }
    int falling = 0, targets = 0;
    for (size_t i = 0; i < n; ++i)
        if (!removed[i] && !held[i]) ++falling, targets += board.bubbles[i].target;
    return {falling, targets};
}

float value_of(const SeenBoard& board, const Touches& touches, const Landing& landing, const std::string& colour,
               const BotRules& rules) {
    for (const SeenBubble& b : board.bubbles)
        if (b.colour == kDeathTag && touching(landing.at, b.at, rules)) return kDeathValue;
    // A rainbow takes the colour of what it lands against: it is worth the best of those colours.
    if (colour == kRainbowTag) {
        float best = kMissValue + kHeightValue * landing.at.y;
        for (const SeenBubble& b : board.bubbles)
            if (b.colour != kRainbowTag && touching(landing.at, b.at, rules))
                best = std::max(best, value_of(board, touches, landing, b.colour, rules));
        return best;
    }
    const std::vector<size_t> group = same_colour_group(board, touches, landing.at, colour, rules);
    if (group.size() + 1 >= 3) {
        auto [falling, freed] = falls_after(board, touches, group);
        int targets = freed;
        for (size_t i : group) targets += board.bubbles[i].target;
        return kBurstValue * static_cast<float>(group.size() + 1) + kFallValue * static_cast<float>(falling) +
               kTargetValue * static_cast<float>(targets);
    }
    return kMissValue + kTouchSameValue * static_cast<float>(group.size()) + kHeightValue * landing.at.y;
}

// A release point on the aim from the cannon that the game takes as an aim, or nothing for too flat an aim.
std::optional<glm::vec2> release_point(const SeenBoard& board, glm::vec2 direction, const BotRules& rules) {
    const float height = std::min(board.top - 0.2f, board.cannon.y + kReleaseHeight) - board.cannon.y;
    float s = height / direction.y;
    glm::vec2 at = board.cannon + direction * s;
    const auto pull_in = [&](float side) {
        if (std::abs(at.x) <= side) return;
        s = (side - std::copysign(board.cannon.x, direction.x)) / std::abs(direction.x);
        at = board.cannon + direction * s;
    };
    pull_in(rules.wall - 0.1f);
    if (at.y < kButtonsTop) pull_in(kReleaseSide);
    if (at.y <= board.low + 0.1f) return std::nullopt;
    return at;
}

glm::vec2 press_point(const SeenBoard& board) {
    return {board.cannon.x, std::min(board.top - 0.2f, board.cannon.y + kReleaseHeight)};
}

}  // namespace

std::optional<Landing> trace_shot(const SeenBoard& board, glm::vec2 direction, const BotRules& rules) {
    glm::vec2 origin = board.cannon;
    glm::vec2 heading = glm::normalize(direction);
    const float ceiling = top_row(board);
    const float side = rules.wall - rules.shot_radius;
    for (int bounce = 0; bounce < 2; ++bounce) {
        std::optional<float> first;
        std::optional<size_t> hit;
        for (size_t i = 0; i < board.bubbles.size(); ++i)
            if (auto t = meet(origin, heading, board.bubbles[i].at, rules.reach + rules.shot_radius))
                if (!first || *t < *first) first = t, hit = i;
        const float to_wall = heading.x == 0 ? 1e9f : ((heading.x > 0 ? side : -side) - origin.x) / heading.x;
        const float to_ceiling = heading.y <= 0 ? 1e9f : (ceiling - origin.y) / heading.y;
        if (first && *first <= to_wall && *first <= to_ceiling) {
            const glm::vec2 contact = origin + heading * *first;
            const glm::vec2 centre = board.bubbles[*hit].at;
            return Landing{centre + glm::normalize(contact - centre) * rules.spacing, hit};
        }
        if (to_ceiling <= to_wall) return Landing{origin + heading * to_ceiling, std::nullopt};
        origin += heading * to_wall;
        heading.x = -heading.x;
    }
    return std::nullopt;
}

std::optional<Aim> choose_aim(const SeenBoard& board, const BotRules& rules) {
    const Touches touches = touches_of(board, rules);
    std::optional<Aim> best[2];
    const std::string* colours[2] = {&board.loaded, &board.next};
    for (int k = 0; k < rules.directions; ++k) {
        const float degrees =
            kFirstAngle + (kLastAngle - kFirstAngle) * static_cast<float>(k) / static_cast<float>(rules.directions - 1);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const glm::vec2 direction{std::cos(radians), std::sin(radians)};
        const auto release = release_point(board, direction, rules);
        const auto landing = release ? trace_shot(board, direction, rules) : std::nullopt;
        if (!landing) continue;
        for (int which = 0; which < (rules.look_ahead ? 2 : 1); ++which) {
            if (colours[which]->empty()) continue;
            const float value = value_of(board, touches, *landing, *colours[which], rules);
            if (!best[which] || value > best[which]->value)
                best[which] = Aim{*release, press_point(board), which == 1, value};
        }
    }
    if (best[1] && rules.look_ahead && (!best[0] || best[1]->value > best[0]->value + kSwapMargin)) return best[1];
    return best[0];
}

CasualHand::CasualHand(CasualOptions options) : m_options(options), m_random(options.seed) {}

std::optional<Aim> CasualHand::choose(const SeenBoard& board, BotRules rules) {
    rules.look_ahead = false;
    std::optional<Aim> aim = choose_aim(board, rules);
    if (!aim) return aim;
    const glm::vec2 meant = aim->release - board.cannon;
    std::normal_distribution<float> miss(0, m_options.spread_degrees * std::numbers::pi_v<float> / 180);
    const float lowest = kFirstAngle * std::numbers::pi_v<float> / 180;
    const float angle =
        std::clamp(std::atan2(meant.y, meant.x) + miss(m_random), lowest, std::numbers::pi_v<float> - lowest);
    if (auto release = release_point(board, {std::cos(angle), std::sin(angle)}, rules)) aim->release = *release;
    return aim;
}

}  // namespace gb::drive
