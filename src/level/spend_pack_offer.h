#pragma once
// The special boosters' use counters and the one pack offer they may lead to. Each use raises the booster's saved
// counter; once it passes the booster's threshold, with no offer chosen yet and that pack not bought, the offer to
// open next is stored (its pack index plus one). The offer is chosen at most once.

#include <string_view>

namespace gb {

enum class SpendPack { Rainbow = 0, Telescope = 1, SuperSwap = 2, Poseidon = 3 };

inline constexpr std::string_view kKeyOpenPackSpendUser = "keyOpenPackSpendUser";
inline constexpr std::string_view kKeyBoughtPackSpend = "keyBoughtPackSpend_";

// Counts one use of the pack's booster in the saved table of special boosters used.
void CountSpendPackUse(SpendPack pack);

}  // namespace gb
