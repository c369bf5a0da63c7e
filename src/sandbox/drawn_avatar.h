#pragma once
// The stand-in social network's profile pictures: a round cat face drawn in code, its fur colour and markings
// chosen by the player's id, so that each friend looks the same at every request.

#include <string_view>

#include "platform/render/bitmap.h"

namespace gb::sandbox {

inline constexpr int kAvatarTexels = 200;

Bitmap drawn_avatar(std::string_view id, int texels = kAvatarTexels);

}  // namespace gb::sandbox
