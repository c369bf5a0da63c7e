#pragma once
// Reads the map's pictures ahead, one atlas a frame, while the menu stands under its launch cover: the first map of
// an app run then finds them decoded and loads as fast as every later one.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class MapPictureWarmup : public Component {
public:
    // One picture of each atlas that the map's first frame reads, for a player at that highest level.
    static std::vector<std::string> FirstPictures(int levelMax);

protected:
    void start() override;

private:
    Routine ReadAhead();
};

}  // namespace gb
