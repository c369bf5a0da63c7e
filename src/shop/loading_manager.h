#pragma once
// The cover that hides the first screen while the game and its services start. Right after launch it stays 6.5
// seconds (0.1 for a player without adverts), asks the hub for the first app-open advert and goes 1.5 seconds
// later; any later start of a cover in the same run goes after 0.1 second, asking for nothing.

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class LoadingManager : public Component {
public:
    static constexpr float kLaunchSeconds = 6.5f;
    static constexpr float kShortSeconds = 0.1f;
    static constexpr float kAfterAdvertSeconds = 1.5f;

protected:
    void start() override;

private:
    Routine IELoad();
};

}  // namespace gb
