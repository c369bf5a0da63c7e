#pragma once
// Reads the map's pictures ahead while the menu stands under its launch cover. The atlases of the map's first frame
// load one a frame, so that the first map of an app run loads as fast as every later one; those of the worlds next
// beyond are decoded on the picture worker and take their textures one a frame once decoded.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class MapPictureWarmup : public Component {
public:
    // One picture of each atlas that the map's first frame reads when it opens on that world
    // (LevelManager::OpeningWorld).
    static std::vector<std::string> FirstPictures(int world);
    // A picture of each atlas of the next worlds beyond the first pictures' that those leave out, nearest first.
    static std::vector<std::string> LaterPictures(int world);

protected:
    void start() override;

private:
    Routine ReadAhead();
};

}  // namespace gb
