#pragma once
// A camera that follows the object tagged "Player" with smoothing, outside a dead zone, and stays inside a box.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace gb {

class BoxCollider;
class Object;

class CameraController : public Component {
public:
    glm::vec2 margin{1, 1};     // world units the target may stray before the camera moves
    glm::vec2 smoothing{8, 8};  // share of the gap closed per second
    Ref<BoxCollider> bounds;    // the allowed area
    glm::vec3 min{0}, max{0};   // its corners
    Ref<Object> player;

    bool isFollowing() const { return m_following; }
    void set_isFollowing(bool following) { m_following = following; }

protected:
    void start() override;
    void update() override;

private:
    bool m_following = false;
};

}  // namespace gb
