#pragma once
// Cross-promotion lists as the maker's server sends them, for the tests of their readers.

#include <string>
#include <string_view>

namespace gb::testing {

// This game's own store id, which the lists may name and the readers skip.
constexpr std::string_view kOwnGame = "com.velmora.glintbay";

inline std::string promoted_app(std::string_view id) {
    return "<app><link>market://details?id=" + std::string(id) + "</link><icon>https://h/" + std::string(id) +
           ".png</icon></app>";
}
inline std::string promotion_list(const std::string& entries) {
    return "<moregames>" + entries + "</moregames>";
}

}  // namespace gb::testing
