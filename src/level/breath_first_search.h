#pragma once
// The breadth-first walk over bubble objects that orders a pop.

#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/object.h"

namespace gb {

class BreathFirstSearch {
public:
    static constexpr float kLink = 0.7f;

    // TODO: the level-play branch fills this in.
    // Indices reached from the first element in visiting order; two bubbles link at kLink apart or closer.
    static std::vector<int> ExcuteSearch(const std::vector<Ref<Object>>& list) {
        std::vector<int> order;
        if (list.empty()) return order;
        std::vector<bool> seen(list.size(), false);
        seen[0] = true;
        order.push_back(0);
        for (size_t next = 0; next < order.size(); ++next) {
            const Object* from = list[static_cast<size_t>(order[next])].get();
            for (size_t i = 0; i < list.size(); ++i) {
                if (seen[i] || !from || !list[i]) continue;
                const float d = glm::distance(glm::vec2(from->position()), glm::vec2(list[i]->position()));
                if (d <= kLink) seen[i] = true, order.push_back(static_cast<int>(i));
            }
        }
        return order;
    }
};

}  // namespace gb
