/*
 * Copies the flags that are set to 1 into newer keys in two passes and leaves the older keys in
 * place.
 */
#include "ui/legacy_state/skin_flags.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "platform/prefs/prefs.h"

namespace gb {

namespace {
constexpr int kSkins = 11;

struct Carry {
    int older, newer;  // "Skin_<older>_<n>" sets "Skin_<newer>:<n>"
};
constexpr std::array<Carry, 3> kCarried = {{{0, 1}, {1, 3}, {2, 2}}};

bool is_set(const std::string& key) {
    return Prefs::get_int(key) == 1;
}
}  // namespace

void ConvertSkinFlags() {
    for (int n = 0; n < kSkins; ++n)
        if (is_set(fmt::format("Skin_{}", n))) Prefs::set_int(fmt::format("Skin_0_{}", n), 1);
    // Runs second so that it sees the first pass's result: "Skin_4" sets "Skin_0_4", which sets
    // "Skin_1:4" in the same run.
    for (int n = 0; n < kSkins; ++n)
        for (const Carry& carry : kCarried)
            if (is_set(fmt::format("Skin_{}_{}", carry.older, n)))
                Prefs::set_int(fmt::format("Skin_{}:{}", carry.newer, n), 1);
}

}  // namespace gb
