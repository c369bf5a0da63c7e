#pragma once
// One world of the overview: its level range, the stars earned in it out of 30, a flag once reached or a lock
// before, and the spot where friends who play in it stand. It counts its stars once, when it first shows.

#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace gb {

class IconMiniMap;
class Text;

class MiniMapEntry : public Component {
public:
    static constexpr int kStarsPerWorld = 30;

    int minCheck = 1, maxCheck = 10;
    bool isActive = false;
    int totalStar = 0;
    Ref<Text> txtCountStar;
    Ref<Object> imgLock, imgFlag;
    Ref<Object> objMap;  // friends' avatars stand here
    glm::vec2 firstPosAvt{0, 0};
    int countAvt = 0;
    Ref<IconMiniMap> iconMap;

    Object* ObjMap() const { return objMap.get(); }
    glm::vec2 FirstPosAvt() const { return firstPosAvt; }
    int CountAvt() const { return countAvt; }
    void CountAvt(int value) { countAvt = value; }

    virtual void SetMap();
    // The level text, whether the world is reached and, when it is, its stars.
    void SetUp();

protected:
    void on_enable() override;

private:
    bool m_setUp = false;
};

}  // namespace gb
