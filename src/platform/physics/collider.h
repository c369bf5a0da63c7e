#pragma once
// Circle and box colliders. A collider belongs to the nearest Rigidbody on its object or a parent; without one it
// is body-less: it follows its object's world pose (moving and scaled parents included), is found by queries,
// blocks bodies and senses and is sensed by triggers. A trigger blocks nothing and reports overlaps instead.
// Sizes are world units before the object's scale.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/physics/shape.h"

class b2Fixture;
class b2Body;

namespace gb {

class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    glm::vec2 offset() const { return m_offset; }
    void set_offset(glm::vec2 offset);
    bool is_trigger() const { return m_trigger; }
    void set_trigger(bool trigger);
    // Surface response; only solid colliders on or against a body use them.
    float friction() const { return m_friction; }
    void set_friction(float friction);
    float bounciness() const { return m_bounciness; }
    void set_bounciness(float bounciness);
    float density() const { return m_density; }
    void set_density(float density);

    // Null when body-less.
    Rigidbody* attached_rigidbody() const { return m_body; }
    // The shape in the world as of now.
    Shape world_shape() const;
    Bounds bounds() const { return world_shape().bounds(); }
    bool overlap_point(glm::vec2 point) const { return world_shape().contains(point); }
    // Creation order; queries break ties by it.
    uint64_t id() const { return m_id; }

protected:
    Collider();
    void on_enable() override;
    void on_disable() override;
    void changed();
    virtual Shape local_shape() const = 0;

private:
    friend class PhysicsWorld;
    glm::vec2 m_offset{0};
    bool m_trigger = false;
    float m_friction = 0.4f;
    float m_bounciness = 0;
    float m_density = 1;
    uint64_t m_id;

    // The world's bookkeeping.
    bool m_in_world = false;
    bool m_dirty = true;
    uint64_t m_seen_version = ~uint64_t{0};
    int m_seen_layer = -1;
    const Object* m_seen_parent = nullptr;
    Shape m_shape;
    int m_proxy = -1;
    Rigidbody* m_body = nullptr;
    b2Fixture* m_fixture = nullptr;
    Shape m_fixture_local;       // the fixture's shape in its body's frame
    b2Body* m_mirror = nullptr;  // a static stand-in while a body is near a body-less solid
    uint64_t m_near_step = 0;
    uint64_t m_moved_stamp = 0;
    std::vector<uint64_t> m_partners;  // ids of the colliders it overlaps as a trigger pair, sorted
};

class CircleCollider final : public Collider {
public:
    float radius() const { return m_radius; }
    void set_radius(float radius);

private:
    Shape local_shape() const override;
    float m_radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    glm::vec2 size() const { return m_size; }
    void set_size(glm::vec2 size);

private:
    Shape local_shape() const override;
    glm::vec2 m_size{1, 1};
};

}  // namespace gb
