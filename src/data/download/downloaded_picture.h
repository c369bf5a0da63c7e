#pragma once
// A picture that arrived. Its atlas is decoded when the picture is first drawn, not when it arrives, so that
// holding every world's background and floor costs nothing until one is shown.

#include <string>

#include "platform/render/sprites.h"

namespace gb {

struct DownloadedPicture {
    std::string name;  // "worlds/reef/background"

    SpriteRef sprite() const { return Sprites::get(name); }
    friend bool operator==(const DownloadedPicture&, const DownloadedPicture&) = default;
};

}  // namespace gb
