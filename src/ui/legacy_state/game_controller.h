#pragma once
// The older global state, kept beside the player state from an earlier generation of the game.

#include "platform/core/component.h"
#include "platform/prefs/prefs.h"

namespace gb {

class game_controller : public Component {
public:
    // TODO: the rewards branch fills this in.
    static inline Ref<game_controller> current;

    // The older gem balance, saved under "Gems" at every change.
    // TODO: the rewards branch fills this in.
    int Gems() const { return Prefs::get_int("Gems"); }
    void Gems(int value) { Prefs::set_int("Gems", value); }
    void AddGems(int count) { Gems(Gems() + count); }
};

}  // namespace gb
