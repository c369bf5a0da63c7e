#pragma once
// The saved marks of groups downloaded once: integers, -1 when never written, 1 once done. Until its mark is
// set, a group's request probes the connection first. Nothing here clears them.

#include <string_view>

namespace gb::download_keys {

inline constexpr std::string_view kFirstLoaded = "AddressableFirstLoaded";                  // the tutorial pictures
inline constexpr std::string_view kMapFirstLoaded = "MapAddressableFirstLoaded";            // every map section
inline constexpr std::string_view kIslandFirstLoaded = "YourIslandAddressableFirstLoaded";  // every island picture

}  // namespace gb::download_keys
