#pragma once
// The maker's web host on this machine: it serves the sample cross-promotion list (content/CrossPromotion/android.xml)
// at the list's path and "Page not found" for anything else, such as the icons, which it does not have.

#include <string_view>

namespace gb::sandbox {

inline constexpr std::string_view kWebLocalHost = "web.localhost";

// Serves the host unless the setting web.host names one.
void ServePromotionHost();

}  // namespace gb::sandbox
