#pragma once
// Starts its skeleton's loop after a random wait of up to 3 s, so that copies of one decoration do not move in
// step.

#include <string>

#include "platform/core/component.h"

namespace gb {

class rand_ani : public Component {
public:
    static constexpr float kLongestWait = 3;

    std::string ani;

    void PlayLoop();

protected:
    void start() override;
};

}  // namespace gb
