#pragma once
// The score record of one turn: the points of its burst and dropped bubbles, where they died, which registered
// bubbles have not died yet, and whether each of its two combos has been paid. Owned by the score keeper's map.

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/object.h"

namespace gb {

class ball;

class TurnScoreData {
public:
    bool m_popScored = false, m_dropScored = false;  // the combo has been settled
    bool m_popped = false, m_dropped = false;        // a bubble of the turn scored above 0
    int scorePop = 0, scoreDrop = 0;
    bool m_isSuper = false;
    float x = 0;  // scratch sum of AverageByX
    std::vector<glm::vec3> m_popPositions, m_dropPositions;
    std::vector<Ref<ball>> m_poppedBalls, m_droppedBalls;  // registered, not yet dead

    bool popScored() const { return m_popScored; }
    bool dropScored() const { return m_dropScored; }
    bool popped() const { return m_popped; }
    bool dropped() const { return m_dropped; }
    bool isSuper() const { return m_isSuper; }
    int ScorePop() const { return scorePop; }
    int ScoreDrop() const { return scoreDrop; }
    const std::vector<Ref<ball>>& poppedBalls() const { return m_poppedBalls; }
    const std::vector<Ref<ball>>& droppedBalls() const { return m_droppedBalls; }
    bool popComplete() const { return m_poppedBalls.empty(); }
    bool dropComplete() const { return m_droppedBalls.empty(); }
    bool isComplete() const { return popComplete() && dropComplete(); }
    glm::vec3 averagePopPosition() const { return Average(m_popPositions); }
    glm::vec3 averageDropPosition() { return AverageByX(m_dropPositions); }
    void MarkPopAsScored() { m_popScored = true; }
    void MarkDropAsScored() { m_dropScored = true; }

    // Book a dead bubble: it leaves the pending list; points above 0 add to the sum, note where it died and mark
    // the turn as popping (dropping).
    void ProcessPop(int points, ball& bubble);
    void ProcessDrop(int points, ball& bubble);

    // The pop combo's anchor: mean x and z, the lowest y capped at 2, minus 0.1; (0, 1.9, 0) for none.
    static glm::vec3 Average(const std::vector<glm::vec3>& list);
    // The drop combo's anchor: mean x at the first entry's height; the origin for none.
    glm::vec3 AverageByX(const std::vector<glm::vec3>& list);
};

}  // namespace gb
