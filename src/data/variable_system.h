#pragma once
// The player's state, kept for the run and saved in the preferences.
// TODO: the whole store; so far only the switches that the screen kit reads.

namespace gb {

class VariableSystem {
public:
    // Effects play only while isSound is on; music follows isMusic. Both are on until the state is loaded.
    static inline bool isSound = true;
    static inline bool isMusic = true;
    // TODO: player-state fills this in. While set, the page switcher stays on its page.
    static inline bool KeepPop = false;
};

}  // namespace gb
