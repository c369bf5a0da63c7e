// The four partner cages: opened for the partners already rescued, and the first opening with its effect.

#include <array>

#include "boosters/partners/partner_animation_in_map.h"
#include "data/variable_system.h"
#include "map/level_manager.h"
#include "map/map_controller.h"
#include "map/map_controller/partners.h"
#include "platform/core/object.h"

namespace gb {

namespace {
struct CageRange {
    int from, to, cages;
};
// Highest levels and the cages whose partners may be free by then.
constexpr CageRange kCages[] = {{5, 7, 1}, {8, 14, 2}, {15, 17, 3}, {18, 1 << 30, 4}};
constexpr int kFirstMirroredCage = 2;
constexpr std::array<glm::vec2, 4> kIconOffsets{{{0.9f, 0.6f}, {-1.2f, 0.5f}, {-0.7f, -0.15f}, {1.2f, 0}}};
}  // namespace

// The partner's skeleton draws his cage around him, so he waits where the opening puts him and the cage stays put.
void LevelManager::ShutCages() {
    for (size_t i = 0; i < Partners.size(); ++i) {
        Partner& p = Partners[i];
        if (p.Icon && p.Target)
            p.Icon->set_position(glm::vec2(p.Target->position()) + GetOffsetPositionIconPartner(static_cast<int>(i)));
        if (p.Animation) p.Animation->SetClose();
    }
}

glm::vec2 LevelManager::GetOffsetPositionIconPartner(int cage) {
    if (cage < 0 || cage >= static_cast<int>(kIconOffsets.size())) return {0, 0};
    return kIconOffsets[cage];
}

void LevelManager::OpenCage() {
    const int highest = VariableSystem::LevelMax();
    for (const CageRange& range : kCages) {
        if (highest < range.from || highest > range.to) continue;
        if (!partners::all()[range.cages - 1].rescued()) return;
        for (int i = 0; i < range.cages; ++i) OpenCage(i, false);
        return;
    }
}

void LevelManager::FirstOpenCage(int cage) {
    if (cage < 0) return;
    // A map without the cage's pictures still gets the freed partner's conversation.
    if (cage < static_cast<int>(Partners.size()) && Partners[cage].EffectFirstOpen)
        Partners[cage].EffectFirstOpen->set_active(true);
    start_routine(IEOpenCageLater(cage));
}

Routine LevelManager::IEOpenCageLater(int cage) {
    co_await seconds(TimeDelayFirstOpenCage);
    OpenCage(cage, true);
}

void LevelManager::OpenCage(int cage, bool firstOpen) {
    if (cage < 0) return;
    if (cage >= static_cast<int>(Partners.size())) {
        if (firstOpen && MapController::instance) MapController::instance->OpenUIJackAndPartnerAfter();
        return;
    }
    Partner& p = Partners[cage];
    if (p.CageAfter) p.CageAfter->set_active(false);
    if (p.CageBefore) p.CageBefore->set_active(false);
    const glm::vec2 offset = GetOffsetPositionIconPartner(cage);
    const glm::vec2 at = p.Target ? glm::vec2(p.Target->position()) + offset : offset;
    if (p.IconOpen) {
        if (p.Icon) p.Icon->set_active(false);
        p.IconOpen->set_active(true);
        p.IconOpen->set_position(glm::vec3(at, 0));
    } else if (p.Icon) {
        if (p.Animation) {
            // Mirrored once: a cage opened again keeps the facing.
            if (cage >= kFirstMirroredCage && p.Animation->object().local_scale().x > 0) p.Animation->FlipX();
            p.Animation->SetOpen();
        }
        p.Icon->set_position(at);
    }
    if (firstOpen && MapController::instance) MapController::instance->OpenUIJackAndPartnerAfter();
}

}  // namespace gb
