#pragma once
// A picture of a map section that loads when its section first comes into view, so that the map opens with only
// the atlases of the worlds near the view. A placed part also takes the rectangle where its picture sits in the
// section's sheet (the interface image draws only the texels that the atlas kept).

#include <string>

#include "platform/core/component.h"

namespace gb {

class SectionPicture : public Component {
public:
    std::string picture;
    bool placed = false;

protected:
    void on_enable() override;
};

}  // namespace gb
