#pragma once
// Segment filters of the analytics profile's area. Nothing in the game creates them and the game uses none of their
// behaviour; they stand as declared.

#include <vector>

#include "platform/core/component.h"

namespace gb {

class GameplayModifierFilter {
public:
    virtual ~GameplayModifierFilter() = default;
};
class FilterActivityIndex : public GameplayModifierFilter {};
class FilterDeviceType : public GameplayModifierFilter {};
class FilterSinceInstall : public GameplayModifierFilter {};

// Holds the filters in force.
class GameplayStateService {
public:
    std::vector<GameplayModifierFilter*> filters;
};

class AnalyticsObject : public Component {};
class FilterCoinsCollect : public Component {};
class FilterCoinsSpend : public Component {};
class FilterDaysActivity : public Component {};
class FilterDaysInInsland : public Component {};
class FilterDaysInLevel : public Component {};
class FilterHeartBalance : public Component {};
class FilterHighestUnlockLevel : public Component {};
class FilterIsPayer : public Component {};
class FilterPayIndex : public Component {};
class FilterPlatform : public Component {};

}  // namespace gb
