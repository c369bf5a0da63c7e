#pragma once
// Lays out the shown reward rows in lines of up to `columns` cells from the top, each line centred, so that three
// rewards stand in the middle rather than at the left. A row that has just appeared takes its place at once; the
// rows already there glide to their new places as the others come in.

#include <unordered_set>

#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace gb {

class RewardGrid : public Component {
public:
    glm::vec2 cell{132, 160};
    glm::vec2 gap{8, 8};
    int columns = 4;
    float glide = 14;  // how quickly a row closes on its place, a second

protected:
    void late_update() override;

private:
    std::unordered_set<const Object*> m_placed;
};

}  // namespace gb
