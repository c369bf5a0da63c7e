/*
 * Answers small questions about ray hits, level state and bubble visuals for the bubble's other
 * sources, and plays clips and reports rescued targets for them. It keeps no state of its own and
 * reads the level, sound and settings objects afresh on each call, so a missing one gives a null,
 * a false or no action.
 */
#include "bubble/ball/rules.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bubble/check_ball_ghost.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "level/targetanimation.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "ui/audio/sound_base.h"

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

// False also for a hit with no object or no ghost, so a false result does not mean a lit ghost.
bool is_dark_ghost(const RaycastHit& hit) {
    auto* ghost = ghost_of(hit);
    return ghost && !ghost->isOn;
}

bool tagged(const RaycastHit& hit, std::string_view tag) {
    return hit.object && hit.object->compare_tag(tag);
}

// Zero for a vector too short to have a direction.
glm::vec2 normalized(glm::vec2 v) {
    // The threshold avoids dividing by a length near zero; (3, 4) gives (0.6, 0.8).
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec2(0);
}

void play_clip(AudioClip SoundBase::*clip) {
    if (!VariableSystem::isSound) return;
    auto* hub = SoundBase::Instance.get();
    if (!hub) return;
    if (auto* source = hub->object().get<AudioSource>()) source->play_one_shot(hub->*clip);
}

// Takes the first child's turn, or the bubble's own without a child. The sign is kept: -60 degrees
// gives -0.5.
float turn_z(const Object& bubble) {
    const float turn = bubble.child_count() > 0 ? bubble.child(0).rotation() : bubble.rotation();
    return std::sin(glm::radians(turn) / 2);
}

// The flag is set even when no level is there to count the target. A bubble without a figure
// reports variant 0.
void save_target(ball& b) {
    b.isIncreaseTarget = true;
    Object& o = b.object();
    const targetanimation* figure = o.child_count() > 0 ? o.child(0).get<targetanimation>() : nullptr;
    if (auto* level = mainscript::Instance.get())
        level->Babysave(o.position(), b.mainColor, figure ? figure->idType : 0);
}

void free_target(ball& b) {
    save_target(b);
    play_clip(&SoundBase::targetFree);
}

}  // namespace gb::ball_rules
