#pragma once
// The level's background picture, which a downloaded background may replace: on the first levels by a table, later
// by a draw among the entries of the chosen floor number (the first entry keeps the scene's own picture).

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace gb {

class SpriteRenderer;

struct BackgroundIndex {
    std::vector<int> lstIndex;
};
struct DefaultBackground {
    int Level = 0;
    int idBackground = 0;
};

class BackgroundChange : public Component {
public:
    static constexpr int kDefaultLevels = 10;

    Ref<SpriteRenderer> mySpriteRenderer;
    std::vector<BackgroundIndex> lstBackgroundIndex;  // by floor number
    std::vector<DefaultBackground> lstDefaultBackground;
    std::vector<SpriteRef> lstBackgroundSprite;

    void SetBackground();
    // The downloaded background a level shows: -1 keeps the scene's own. Later levels draw from the gameplay stream.
    int BackgroundIndexFor(int level, int idFloor) const;

protected:
    void start() override { SetBackground(); }
};

}  // namespace gb
