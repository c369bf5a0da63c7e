#pragma once
// The sound of a firework effect, run each time its object becomes active: a single bang for "Phao_phut", and for
// "Phao_hoa" a crackle of bursts, one every 0.3 s after the first second, each a random 0.3 to 0.7 s late. It plays
// its object's own source, only while sound is on, and stops scheduling when the object is deactivated.

#include "platform/core/component.h"

namespace gb {

class effectsound : public Component {
public:
    static constexpr const char* kBangName = "Phao_phut";
    static constexpr const char* kCrackleName = "Phao_hoa";

    void playSound();

protected:
    void on_enable() override;
    void on_disable() override { cancel_all_calls(); }

private:
    Routine IEPlayLate(float delay);
    void play_own();
};

}  // namespace gb
