#pragma once
// Orders a group of bubbles by adjacency: two are adjacent when their centres are 0.7 or less apart. The pop
// sequence bursts a group in this order, so that it spreads from the first bubble outwards.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class BreathFirstSearch : public Component {
public:
    static inline Ref<BreathFirstSearch> Instance;
    static constexpr float kLink = 0.7f;  // world units

    int N = 0;
    std::vector<std::vector<bool>> a;  // N x N adjacency
    std::vector<bool> Free;            // not yet reached
    std::vector<int> Trace;            // predecessor of each reached index, -1 for none
    std::vector<int> queue;
    int First = 0, Last = 0;
    int S = 0;  // start index
    int F = 0;  // the last index
    std::vector<int> result;

    // Indices of `objects` in visiting order, from index 0; neighbours are discovered in ascending index order.
    // The list must hold at least one object.
    std::vector<int> ExcuteSearch(const std::vector<Ref<Object>>& objects);

protected:
    void awake() override { Instance = *this; }

private:
    void BuildAdjacency(const std::vector<Ref<Object>>& objects);
};

// The same adjacency visited depth first from index 0; nothing in the game uses this order.
class DepthFirstSearch : public Component {
public:
    std::vector<int> ExcuteSearch(const std::vector<Ref<Object>>& objects);
};

}  // namespace gb
