#pragma once
// The four partners of the map: the highest levels of their conversations and rescue, and their saved flags.

#include <array>

#include "data/variable_system.h"
#include "map/map_controller.h"

namespace gb::partners {

struct Partner {
    int before;  // the conversation before the rescue plays at this highest level
    int after;   // the cage opens and the conversation after plays at this one
    bool (*rescued)();
    void (*set_rescued)(bool);
    bool (*said_before)();
    bool (*said_after)();
    Ref<JackAndPartner> MapController::*conversation;
};

inline const std::array<Partner, 4>& all() {
    static const std::array<Partner, 4> table{{
        {4, 5, &VariableSystem::IsPartner0, &VariableSystem::IsPartner0, &VariableSystem::IsJackAndAlfredSaid4,
         &VariableSystem::IsJackAndAlfredSaid5, &MapController::UIJackAndAlfred},
        {7, 8, &VariableSystem::IsPartner1, &VariableSystem::IsPartner1, &VariableSystem::IsJackAndCurlySaid7,
         &VariableSystem::IsJackAndCurlySaid8, &MapController::UIJackAndCurly},
        {14, 15, &VariableSystem::IsPartner2, &VariableSystem::IsPartner2, &VariableSystem::IsJackAndMermewSaid14,
         &VariableSystem::IsJackAndMermewSaid15, &MapController::UIJackAndMermew},
        {17, 18, &VariableSystem::IsPartner3, &VariableSystem::IsPartner3, &VariableSystem::IsJackAndArthurSaid17,
         &VariableSystem::IsJackAndArthurSaid18, &MapController::UIJackAndArthur},
    }};
    return table;
}

// The partner whose rescue is at that highest level, or -1.
inline int rescued_at(int level) {
    for (int i = 0; i < 4; ++i)
        if (all()[i].after == level) return i;
    return -1;
}

inline int before_at(int level) {
    for (int i = 0; i < 4; ++i)
        if (all()[i].before == level) return i;
    return -1;
}

}  // namespace gb::partners
