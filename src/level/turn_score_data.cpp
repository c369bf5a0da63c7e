/*
 * Books a dead bubble's points into its turn and works out average positions from the booked ones.
 * Pops and drops share one routine but keep separate lists, sums and flags.
 */
#include "level/turn_score_data.h"

#include <algorithm>

#include "bubble/ball.h"

namespace gb {

namespace {

constexpr float kHighestAnchor = 2.0f;
constexpr float kAnchorDrop = 0.1f;

void book(int points, ball& bubble, std::vector<Ref<ball>>& pending, int& sum, std::vector<glm::vec3>& positions,
          bool& scored) {
    // Comes before the points check, so a bubble worth nothing still leaves the pending list.
    std::erase_if(pending, [&](const Ref<ball>& entry) { return entry.get() == &bubble; });
    if (points <= 0) return;
    sum += points;
    positions.push_back(bubble.object().position());
    scored = true;
}

}  // namespace

void TurnScoreData::ProcessPop(int points, ball& bubble) {
    book(points, bubble, m_poppedBalls, scorePop, m_popPositions, m_popped);
}

void TurnScoreData::ProcessDrop(int points, ball& bubble) {
    book(points, bubble, m_droppedBalls, scoreDrop, m_dropPositions, m_dropped);
}

// Averages x and z but takes the lowest y, capped at 2, less 0.1: heights 3 and 1.5 give 1.4,
// heights 3 and 4 give 1.9, as does an empty list.
glm::vec3 TurnScoreData::Average(const std::vector<glm::vec3>& list) {
    if (list.empty()) return {0, kHighestAnchor - kAnchorDrop, 0};
    glm::vec3 sum{0};
    float lowest = kHighestAnchor;
    for (const glm::vec3& p : list) {
        sum += p;
        lowest = std::min(lowest, p.y);
    }
    const float n = static_cast<float>(list.size());
    return {sum.x / n, lowest - kAnchorDrop, sum.z / n};
}

glm::vec3 TurnScoreData::AverageByX(const std::vector<glm::vec3>& list) {
    if (list.empty()) return {0, 0, 0};
    x = 0;
    for (const glm::vec3& p : list) x += p.x;
    return {x / static_cast<float>(list.size()), list.front().y, 0};
}

}  // namespace gb
