/*
 * Orders bubble objects by walking from the first one through neighbours within kLink. Both
 * searches build the same link table; the breadth-first one keeps its working state in members
 * that BuildAdjacency resets, while the depth-first one uses locals. Objects that no chain of
 * links joins to the first are left out of the result.
 */
#include "level/breath_first_search.h"

#include <glm/geometric.hpp>

namespace gb {

namespace {

// Entries must not be null, since their positions are read directly. The table is symmetric and
// its diagonal stays false.
std::vector<std::vector<bool>> adjacency(const std::vector<Ref<Object>>& objects) {
    const size_t n = objects.size();
    std::vector<std::vector<bool>> linked(n, std::vector<bool>(n, false));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const glm::vec3 d = objects[i]->position() - objects[j]->position();
            // Depth is ignored and the limit is inclusive: an offset of (0.3, 0.4) is 0.5 long and
            // links, while (0.5, 0.5) is about 0.71 and does not.
            linked[i][j] = linked[j][i] = glm::length(glm::vec2(d)) <= BreathFirstSearch::kLink;
        }
    return linked;
}

// Follows one neighbour to its end before trying the next, lowest index first. With links 0-1, 0-2
// and 1-3 the order is 0, 1, 3, 2; the breadth-first search gives 0, 1, 2, 3.
void visit(const std::vector<std::vector<bool>>& linked, std::vector<bool>& reached, int at, std::vector<int>& order) {
    reached[static_cast<size_t>(at)] = true;
    order.push_back(at);
    for (size_t next = 0; next < linked.size(); ++next)
        if (linked[static_cast<size_t>(at)][next] && !reached[next])
            visit(linked, reached, static_cast<int>(next), order);
}

}  // namespace

void BreathFirstSearch::BuildAdjacency(const std::vector<Ref<Object>>& objects) {
    N = static_cast<int>(objects.size());
    a = adjacency(objects);
    Free.assign(objects.size(), true);
    Trace.assign(objects.size(), -1);
    queue.assign(objects.size(), 0);
    First = Last = 0;
    S = 0;
    F = N - 1;
    result.clear();
}

std::vector<int> BreathFirstSearch::ExcuteSearch(const std::vector<Ref<Object>>& objects) {
    BuildAdjacency(objects);
    // An empty list must leave here, as the queue has no slot for the start index.
    if (N == 0) return result;
    queue[static_cast<size_t>(Last++)] = S;
    Free[static_cast<size_t>(S)] = false;
    while (First < Last) {
        const int at = queue[static_cast<size_t>(First++)];
        result.push_back(at);
        for (int next = 0; next < N; ++next) {
            if (!a[static_cast<size_t>(at)][static_cast<size_t>(next)] || !Free[static_cast<size_t>(next)]) continue;
            // Marking on entry to the queue, not on exit, lets an index in once at most, so the N
            // slots suffice.
            Free[static_cast<size_t>(next)] = false;
            Trace[static_cast<size_t>(next)] = at;
            queue[static_cast<size_t>(Last++)] = next;
        }
    }
    return result;
}

std::vector<int> DepthFirstSearch::ExcuteSearch(const std::vector<Ref<Object>>& objects) {
    std::vector<int> order;
    if (objects.empty()) return order;
    std::vector<bool> reached(objects.size(), false);
    visit(adjacency(objects), reached, 0, order);
    return order;
}

}  // namespace gb
