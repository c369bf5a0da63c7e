#pragma once
// A body that the physics step moves: it takes over its object's world position and rotation, and the colliders on
// its object and below (down to the next Rigidbody) become its shape. Moving the object by hand teleports the body.
// Velocities are world units per second, angular velocity degrees per second, forces and impulses in mass units.
// Values set while the object is inactive are kept and take effect when it becomes active.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/component.h"

class b2Body;

namespace gb {

class Collider;

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody final : public Component {
public:
    struct Options {
        BodyType type = BodyType::Dynamic;
        float gravity_scale = 1;
        float mass = 1;
        bool freeze_rotation = false;
        // Sweep solid contacts so that a fast body cannot tunnel through thin walls.
        bool continuous = false;
    };
    Rigidbody() = default;
    explicit Rigidbody(Options options) : m_options(options) {}
    ~Rigidbody() override;

    BodyType type() const { return m_options.type; }
    void set_type(BodyType type);
    glm::vec2 velocity() const;
    void set_velocity(glm::vec2 velocity);
    float angular_velocity() const;
    void set_angular_velocity(float degrees_per_second);
    float gravity_scale() const { return m_options.gravity_scale; }
    void set_gravity_scale(float scale);
    float mass() const { return m_options.mass; }
    void set_mass(float mass);
    bool freeze_rotation() const { return m_options.freeze_rotation; }
    void set_freeze_rotation(bool freeze);
    bool continuous() const { return m_options.continuous; }
    void set_continuous(bool continuous);

    // Over the next physics step; wakes the body.
    void add_force(glm::vec2 force);
    void add_impulse(glm::vec2 impulse);

    // A body that is not simulated takes no part in physics at all: no steps, contacts or queries.
    bool simulated() const { return m_simulated; }
    void set_simulated(bool simulated);
    bool is_sleeping() const;
    void sleep();
    void wake_up();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    friend class PhysicsWorld;
    void apply_mass();

    Options m_options;
    bool m_simulated = true;
    glm::vec2 m_velocity{0};
    float m_angular_velocity = 0;
    glm::vec2 m_pending_force{0};

    b2Body* m_b2 = nullptr;
    std::vector<Collider*> m_colliders;
    uint64_t m_seen_version = ~uint64_t{0};
};

}  // namespace gb
