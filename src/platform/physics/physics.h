#pragma once
// Physics: bodies, colliders, layers, contacts and the world's queries. The step runs on the loop's physics stage
// every Time::fixed_delta scaled seconds, after the components' physics-step hooks.
//
// Queries read colliders as they are now: a move, a layer change or an enable change is seen at once, without a
// step. They test shapes, not centres, include triggers and the caller's own colliders, give each object once
// (its nearest collider) and list nearest first. A ray that starts inside a collider hits it at distance 0.

#include <limits>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/layers.h"
#include "platform/physics/rigidbody.h"

namespace gb {

class Object;

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Object> object;
    glm::vec2 point{0};     // on the collider's face
    glm::vec2 normal{0};    // against the ray inside a collider
    float distance = 0;     // world units from the start
    float fraction = 0;     // of the cast's length
    glm::vec2 centroid{0};  // a circle cast's centre where it touches; the point for a ray
    explicit operator bool() const { return static_cast<bool>(collider); }
};

class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // The direction need not be unit length; a zero direction finds what contains the origin.
    static RaycastHit raycast(glm::vec2 origin, glm::vec2 direction, float distance = kUnlimited,
                              LayerMask mask = Layers::kAll);
    static std::vector<RaycastHit> raycast_all(glm::vec2 origin, glm::vec2 direction, float distance = kUnlimited,
                                               LayerMask mask = Layers::kAll);
    static RaycastHit linecast(glm::vec2 from, glm::vec2 to, LayerMask mask = Layers::kAll);
    static std::vector<RaycastHit> linecast_all(glm::vec2 from, glm::vec2 to, LayerMask mask = Layers::kAll);
    // Colliders that the circle touches, nearest surface first.
    // A circle swept along the direction: what it touches on the way, nearest first. A collider that the circle
    // touches at the start is hit at distance 0.
    static RaycastHit circlecast(glm::vec2 origin, float radius, glm::vec2 direction, float distance = kUnlimited,
                                 LayerMask mask = Layers::kAll);
    static std::vector<RaycastHit> circlecast_all(glm::vec2 origin, float radius, glm::vec2 direction,
                                                  float distance = kUnlimited, LayerMask mask = Layers::kAll);
    static Ref<Collider> overlap_circle(glm::vec2 center, float radius, LayerMask mask = Layers::kAll);
    static std::vector<Ref<Collider>> overlap_circle_all(glm::vec2 center, float radius, LayerMask mask = Layers::kAll);
    static Ref<Collider> overlap_point(glm::vec2 point, LayerMask mask = Layers::kAll);

    // World units per second squared; (0, -9.81) at start.
    static glm::vec2 gravity();
    static void set_gravity(glm::vec2 gravity);
};

}  // namespace gb
