#include "bubble/ball/rules.h"

#include <glm/geometric.hpp>

#include "bubble/check_ball_ghost.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "platform/physics/physics.h"

namespace gb::ball_rules {

bool playing() {
    auto* level = GamePlay::Instance.get();
    return level && level->gameStatus == GameState::Playing;
}

int level() {
    return VariableSystem::levelCurrent;
}

CheckBallGhost* ghost_of(const RaycastHit& hit) {
    return hit.object ? hit.object->get<CheckBallGhost>() : nullptr;
}

ball* ball_of(const RaycastHit& hit) {
    return hit.object ? hit.object->get<ball>() : nullptr;
}

bool is_dark_ghost(const RaycastHit& hit) {
    auto* ghost = ghost_of(hit);
    return ghost && !ghost->isOn;
}

bool tagged(const RaycastHit& hit, std::string_view tag) {
    return hit.object && hit.object->compare_tag(tag);
}

// Zero for a vector too short to have a direction.
glm::vec2 normalized(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec2(0);
}

}  // namespace gb::ball_rules
