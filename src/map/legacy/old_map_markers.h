#pragma once
// Markers of the older map: a gate that breaks open once, the player's marker that climbs the map with the levels
// scored, and a level that shows its saved stars. Each takes its number from the end of its object's name.

#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class SkeletonAnimation;

class gate : public Component {
public:
    static constexpr float kBreakSeconds = 3;
    static constexpr size_t kNumberFrom = 6;  // "gate (3)"

    int gate_id = 0;
    std::string G_nomal = "G_nomal", G_break = "G_break", G_broked = "G_broked";
    Ref<SkeletonAnimation> skeleton;

    void break_gate();
    void ShowBroken();

protected:
    void start() override;
};

class user_map : public Component {
public:
    static constexpr int kLevelsPerGate = 10;

protected:
    void start() override;
};

class Level : public Component {
public:
    static constexpr size_t kNumberFrom = 7;  // "Level (12)"

    int number = 0;
    Ref<Object> lockimage, activeimage;

    // "Level.012.StarsCount" for 12.
    static std::string StarsKey(int level);
    Routine IEShowStarWin();

protected:
    void start() override;
};

}  // namespace gb
