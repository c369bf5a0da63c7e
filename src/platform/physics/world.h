#pragma once
// The simulation behind the physics components; only the physics sources include it. Box2D steps the bodies and
// their solid fixtures. Queries and triggers are answered here from exact shapes over trees kept in world space: one
// of the solid colliders and one of the triggers of each layer, so that a trigger search visits only the layers its
// collider meets (a whole board that scrolls looks only at the few triggers its bubbles pair with). Body-less
// colliders cost nothing until they move. A body-less solid gets a static Box2D stand-in only while a dynamic body
// is near it.

#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/layers.h"
#include "platform/physics/rigidbody.h"

namespace gb {

// Calls fn with every collider of the tree whose box meets the given one.
template <class F>
void for_each_in_box(const b2DynamicTree& tree, const b2AABB& box, F&& fn) {
    struct Visit {
        const b2DynamicTree& tree;
        F& fn;
        bool QueryCallback(int32 proxy) {
            fn(*static_cast<Collider*>(tree.GetUserData(proxy)));
            return true;
        }
    };
    Visit visit{tree, fn};
    tree.Query(&visit, box);
}

class PhysicsWorld final : b2ContactFilter, b2ContactListener {
public:
    static PhysicsWorld& get();

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void simulated_changed(Rigidbody& body);
    // Fixture and mass after a change of a body-bound collider's material.
    void rebuild_fixture(Collider& collider);
    void mark_dirty(Collider& collider);

    // Brings every collider up to its object's current pose, layer and settings.
    void sync();
    // One fixed step: sub-steps while bodies fly fast, contacts after each.
    void step();

    b2World& box2d() { return m_world; }
    const b2DynamicTree& solids() const { return m_solids; }
    // The triggers on a layer; those on a layer outside 0..31 meet nothing and sit in a tree no search visits.
    const b2DynamicTree& triggers(int layer) const { return m_triggers[tree_slot(layer)]; }
    // Live and taking part: enabled, active and not on a body that is switched off.
    static bool takes_part(const Collider& collider);
    // The shape as of the last sync; queries sync first.
    static const Shape& shape_of(const Collider& collider) { return collider.m_shape; }
    // A listener whose stay hook turned out to be the default.
    static bool ignores_stay(const Component* component);

private:
    struct ObjectPair {
        Ref<Object> a, b;
        int triggers = 0;
        int collisions = 0;
        Ref<Collider> trigger_a, trigger_b;  // the collider pair that began the trigger contact
        std::vector<Ref<Component>> stay_a, stay_b;
    };
    enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        EventKind kind;
        Ref<Object> a, b;
        Ref<Collider> collider_a, collider_b;
        glm::vec2 point{0}, normal{0};  // normal from a towards b
    };
    using PairKey = std::pair<uint32_t, uint32_t>;

    PhysicsWorld();
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    static size_t tree_slot(int layer) {
        return layer >= 0 && layer < Layers::kCount ? static_cast<size_t>(layer) : Layers::kCount;
    }
    // The tree that holds the collider's proxy, by its layer as of the last sync.
    b2DynamicTree& tree_of(const Collider& collider);
    Collider* find(uint64_t id) const;
    void refresh(Collider& collider);
    void rebind(Collider& collider);
    Rigidbody* owning_body(const Collider& collider) const;
    static b2Fixture* add_fixture(b2Body& body, const Collider& collider, const Shape& local, float density);
    void create_fixture(Collider& collider);
    void destroy_fixture(Collider& collider);
    void destroy_mirror(Collider& collider);
    void place_mirror(Collider& collider);
    void mark_moved(Collider& collider);
    void teleport_bodies();
    void write_back();
    void ensure_mirrors(float dt);
    int substeps() const;

    // Trigger pairs and the events of both kinds.
    void find_trigger_pairs();
    bool eligible(const Collider& a, const Collider& b) const;
    void add_pair(Collider& a, Collider& b);
    void remove_pair(Collider& a, Collider& b);
    void drop_pairs(Collider& collider);
    void contact_changed(Collider& a, Collider& b, bool begins, glm::vec2 point, glm::vec2 normal);
    ObjectPair& pair_of(const Collider& a, const Collider& b, PairKey& key);
    void forget_if_idle(const PairKey& key);
    void dispatch();
    void dispatch_stays();

    b2World m_world{b2Vec2(0, -9.81f)};
    b2DynamicTree m_solids;
    std::array<b2DynamicTree, Layers::kCount + 1> m_triggers;
    std::vector<Collider*> m_colliders;  // by id
    std::vector<Rigidbody*> m_bodies;    // in the order they became live
    std::vector<Collider*> m_mirrored;
    std::vector<uint64_t> m_moved;
    uint64_t m_move_round = 1;
    uint64_t m_near_round = 1;
    std::map<PairKey, ObjectPair> m_pairs;
    std::set<PairKey> m_staying;
    std::vector<Event> m_events;
    uint64_t m_synced_epoch = ~uint64_t{0};
    uint64_t m_matrix_version = 0;
    bool m_any_dirty = false;
    bool m_used = false;  // something was added since the world began
};

}  // namespace gb
