#pragma once
// The older social-gift panel: gems for a like, a share and joining the community.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace gb {

class daylygift : public Component {
public:
    static constexpr int kGems = 100;

    std::vector<std::function<void()>> LikeOff, ShareOff, JoinOff;  // set by the scene
    std::vector<std::string> arritem = std::vector<std::string>(14, "0");

    void Like();
    void Share();
    void joinG();

protected:
    void on_enable() override;

private:
    void pay();
};

}  // namespace gb
