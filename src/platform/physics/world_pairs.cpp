// Trigger pairs found from exact shapes, Box2D's solid contacts, and both told to the objects' listeners.
#include <algorithm>
#include <bit>
#include <iterator>

#include "platform/core/object.h"
#include "platform/physics/layers.h"
#include "platform/physics/world.h"

namespace gb {

namespace {
// Partner lists stay ascending and free of duplicates, because std::set_difference in
// find_trigger_pairs needs sorted ranges. Inserting 5 into {2, 5} changes nothing.
void insert_sorted(std::vector<uint64_t>& list, uint64_t id) {
    auto at = std::lower_bound(list.begin(), list.end(), id);
    if (at == list.end() || *at != id) list.insert(at, id);
}

// lower_bound may land on the next larger id, so the equality test matters: erasing 4 from {2, 5}
// lands on 5 and must leave it.
void erase_sorted(std::vector<uint64_t>& list, uint64_t id) {
    auto at = std::lower_bound(list.begin(), list.end(), id);
    if (at != list.end() && *at == id) list.erase(at);
}

// The listeners that want to hear a trigger pair every step.
std::vector<Ref<Component>> stay_listeners(const Object& object) {
    std::vector<Ref<Component>> found;
    for (auto& c : object.components()) {
        if (dynamic_cast<ContactListener*>(c.get()) && !c->removed() && !PhysicsWorld::ignores_stay(c.get()))
            found.emplace_back(c.get());
    }
    return found;
}

// Gathers the listeners as Refs before calling the first one, since a hook may add or remove
// components while the list is walked. Each Ref is resolved again just before its call; a null one
// fails the cast and is skipped, and so are the rest once a hook has switched the object off.
template <class F>
void tell(const Ref<Object>& target, const F& call, const char* hook) {
    Object* object = target.get();
    if (!object || !object->active_in_hierarchy()) return;
    std::vector<Ref<Component>> listeners;
    for (auto& c : object->components())
        if (dynamic_cast<ContactListener*>(c.get()) && !c->removed()) listeners.emplace_back(c.get());
    for (auto& ref : listeners) {
        Component* c = ref.get();
        auto* listener = dynamic_cast<ContactListener*>(c);
        if (!listener || !object->active_in_hierarchy()) continue;
        guarded(*c, hook, [&] { call(*listener); });
    }
}
}  // namespace

// Null and non-listeners count as ignoring too, which lets dispatch_stays drop dead Refs with the
// same test.
bool PhysicsWorld::ignores_stay(const Component* component) {
    auto* listener = dynamic_cast<const ContactListener*>(component);
    return !listener || listener->m_ignores_stay;
}

// At least one side must be a trigger; contacts between two solids come from Box2D through
// contact_changed. Body-less colliders all hold a null m_body, so without the null test any two of
// them would seem to share a body.
bool PhysicsWorld::eligible(const Collider& a, const Collider& b) const {
    if (&a.object() == &b.object() || !(a.m_trigger || b.m_trigger)) return false;
    if (a.m_body && a.m_body == b.m_body) return false;
    return Layers::collides(a.object().layer(), b.object().layer());
}

// Searches only around colliders that moved and compares what each overlaps now with its
// m_partners: partners {3, 7} and now {7, 9} give gone {3} and fresh {9}. Both sides' lists are
// updated at once, so when the partner's own turn comes the pair is already known and is not
// counted twice.
void PhysicsWorld::find_trigger_pairs() {
    if (m_moved.empty()) return;
    std::vector<uint64_t> moved = std::move(m_moved);
    m_moved.clear();
    ++m_move_round;
    // Going by id keeps the order of events independent of the order in which colliders were
    // marked as moved.
    std::sort(moved.begin(), moved.end());
    std::vector<uint64_t> now, gone, fresh;
    for (uint64_t id : moved) {
        Collider* c = find(id);
        if (!c) continue;
        now.clear();
        // A collider that no longer takes part leaves now empty, so all its partners fall into
        // gone and their contacts end.
        if (takes_part(*c)) {
            // The trees only match boxes, so the exact shapes decide here. The search also meets
            // the collider itself, hence the first test.
            auto take = [&](Collider& d) {
                if (&d != c && takes_part(d) && eligible(*c, d) && c->m_shape.overlaps(d.m_shape))
                    now.push_back(d.m_id);
            };
            const b2AABB box{{c->m_shape.bounds().min.x, c->m_shape.bounds().min.y},
                             {c->m_shape.bounds().max.x, c->m_shape.bounds().max.y}};
            // meets &= meets - 1 clears the lowest set bit, so a mask of 0b1010 visits layer 1,
            // then layer 3, then stops.
            for (LayerMask meets = Layers::collision_mask(c->object().layer()); meets; meets &= meets - 1) {
                for_each_in_box(m_triggers[static_cast<size_t>(std::countr_zero(meets))], box, take);
            }
            // A solid can only pair with triggers, so it skips this tree. Solids of all layers
            // share it, which leaves the layer check to eligible.
            if (c->m_trigger) for_each_in_box(m_solids, box, take);
            std::sort(now.begin(), now.end());
        }
        gone.clear();
        fresh.clear();
        std::set_difference(c->m_partners.begin(), c->m_partners.end(), now.begin(), now.end(),
                            std::back_inserter(gone));
        std::set_difference(now.begin(), now.end(), c->m_partners.begin(), c->m_partners.end(),
                            std::back_inserter(fresh));
        // Ends come before beginnings. If the only partner on an object is swapped for another one
        // on the same object, the count goes from 1 to 0 and back to 1, and listeners hear an exit
        // followed by an enter.
        for (uint64_t other : gone)
            if (Collider* d = find(other)) remove_pair(*c, *d);
        for (uint64_t other : fresh)
            if (Collider* d = find(other)) add_pair(*c, *d);
    }
}

// The smaller slot goes first, so either argument order finds the same entry: slots 9 and 4 give
// {4, 9}, with the object in slot 4 as a. A missing entry is created, and the returned reference
// must not be used once forget_if_idle has run.
PhysicsWorld::ObjectPair& PhysicsWorld::pair_of(const Collider& a, const Collider& b, PairKey& key) {
    const uint32_t sa = a.object().slot_index(), sb = b.object().slot_index();
    key = {std::min(sa, sb), std::max(sa, sb)};
    auto [it, made] = m_pairs.try_emplace(key);
    if (made) {
        it->second.a = Ref<Object>(sa <= sb ? &a.object() : &b.object());
        it->second.b = Ref<Object>(sa <= sb ? &b.object() : &a.object());
    }
    return it->second;
}

void PhysicsWorld::forget_if_idle(const PairKey& key) {
    auto it = m_pairs.find(key);
    if (it != m_pairs.end() && it->second.triggers <= 0 && it->second.collisions <= 0) m_pairs.erase(it);
}

// Counts collider pairs per pair of objects, and only the step from 0 to 1 raises an enter. Two
// colliders of one object inside the same trigger make one event.
void PhysicsWorld::add_pair(Collider& a, Collider& b) {
    insert_sorted(a.m_partners, b.m_id);
    insert_sorted(b.m_partners, a.m_id);
    PairKey key;
    ObjectPair& pair = pair_of(a, b, key);
    if (++pair.triggers != 1) return;
    // The entry is ordered by slot, not by argument, so the colliders are swapped where needed to
    // stay beside their own objects.
    const bool a_first = pair.a.get() == &a.object();
    pair.trigger_a = Ref<Collider>(a_first ? &a : &b);
    pair.trigger_b = Ref<Collider>(a_first ? &b : &a);
    // Stay listeners are fixed when the contact begins; a component added later hears no stays
    // until the objects part and meet again.
    pair.stay_a = stay_listeners(*pair.a);
    pair.stay_b = stay_listeners(*pair.b);
    if (!pair.stay_a.empty() || !pair.stay_b.empty()) m_staying.insert(key);
    m_events.push_back({EventKind::TriggerEnter, pair.a, pair.b, pair.trigger_a, pair.trigger_b});
}

// The exit names the colliders that began the contact, even if another pair was the last to part.
// The event is queued before forget_if_idle may erase the entry it copies from.
void PhysicsWorld::remove_pair(Collider& a, Collider& b) {
    erase_sorted(a.m_partners, b.m_id);
    erase_sorted(b.m_partners, a.m_id);
    PairKey key;
    ObjectPair& pair = pair_of(a, b, key);
    if (--pair.triggers == 0) {
        m_events.push_back({EventKind::TriggerExit, pair.a, pair.b, pair.trigger_a, pair.trigger_b});
        pair.stay_a.clear();
        pair.stay_b.clear();
        m_staying.erase(key);
    }
    forget_if_idle(key);
}

// Walks a copy, because remove_pair erases from c.m_partners during the loop.
void PhysicsWorld::drop_pairs(Collider& c) {
    const std::vector<uint64_t> partners = c.m_partners;
    for (uint64_t id : partners)
        if (Collider* d = find(id)) remove_pair(c, *d);
    c.m_partners.clear();
}

// Solid contacts have their own count in the shared entry. An end without a counted beginning
// raises nothing, and the empty entry pair_of may have made for it is erased again. The normal is
// negated when the arguments are in the opposite order to the entry, so it points from pair.a to
// pair.b.
void PhysicsWorld::contact_changed(Collider& a, Collider& b, bool begins, glm::vec2 point, glm::vec2 normal) {
    PairKey key;
    ObjectPair& pair = pair_of(a, b, key);
    const bool a_first = pair.a.get() == &a.object();
    if (begins) {
        if (++pair.collisions == 1)
            m_events.push_back({EventKind::CollisionEnter, pair.a, pair.b, Ref<Collider>(a_first ? &a : &b),
                                Ref<Collider>(a_first ? &b : &a), point, a_first ? normal : -normal});
    } else if (pair.collisions > 0 && --pair.collisions == 0) {
        m_events.push_back({EventKind::CollisionExit, pair.a, pair.b, Ref<Collider>(a_first ? &a : &b),
                            Ref<Collider>(a_first ? &b : &a)});
    }
    forget_if_idle(key);
}

void PhysicsWorld::dispatch() {
    if (m_events.empty()) return;
    // Listeners may cause more contacts to end; those are told after the next step.
    const std::vector<Event> events = std::move(m_events);
    m_events.clear();
    for (const Event& e : events) {
        // Each side gets its own collider first, then the other's, and a normal that points
        // towards itself. For trigger events the point and normal stay zero.
        const Contact to_a{e.collider_a, e.collider_b, e.b, e.point, -e.normal};
        const Contact to_b{e.collider_b, e.collider_a, e.a, e.point, e.normal};
        for (auto [target, told] : {std::pair{&e.a, &to_a}, std::pair{&e.b, &to_b}}) {
            const Contact& contact = *told;
            switch (e.kind) {
                case EventKind::TriggerEnter:
                    tell(
                        *target, [&](ContactListener& l) { l.on_trigger_enter(contact); }, "trigger enter");
                    break;
                case EventKind::TriggerExit:
                    tell(
                        *target, [&](ContactListener& l) { l.on_trigger_exit(contact); }, "trigger exit");
                    break;
                case EventKind::CollisionEnter:
                    tell(
                        *target, [&](ContactListener& l) { l.on_collision_enter(contact); }, "collision enter");
                    break;
                case EventKind::CollisionExit:
                    tell(
                        *target, [&](ContactListener& l) { l.on_collision_exit(contact); }, "collision exit");
                    break;
            }
        }
    }
}

// Hooks can end pairs, so keys and listeners are copied and the entry is looked up again after
// each round of calls instead of being held across them.
void PhysicsWorld::dispatch_stays() {
    const std::vector<PairKey> staying(m_staying.begin(), m_staying.end());
    for (const PairKey& key : staying) {
        for (int side = 0; side < 2; ++side) {
            auto it = m_pairs.find(key);
            if (it == m_pairs.end()) break;  // a listener ended the pair
            ObjectPair& pair = it->second;
            const std::vector<Ref<Component>> listeners = side == 0 ? pair.stay_a : pair.stay_b;
            const Ref<Object> self = side == 0 ? pair.a : pair.b;
            const Contact contact = side == 0 ? Contact{pair.trigger_a, pair.trigger_b, pair.b}
                                              : Contact{pair.trigger_b, pair.trigger_a, pair.a};
            for (const auto& ref : listeners) {
                Component* c = ref.get();
                auto* listener = dynamic_cast<ContactListener*>(c);
                Object* object = self.get();
                if (!listener || !object || !object->active_in_hierarchy()) continue;
                guarded(*c, "trigger stay", [&] { listener->on_trigger_stay(contact); });
            }
            it = m_pairs.find(key);
            if (it == m_pairs.end()) break;
            // Listeners found to ignore stays leave after their first call, so later steps skip
            // them.
            std::erase_if(side == 0 ? it->second.stay_a : it->second.stay_b,
                          [](const Ref<Component>& ref) { return ignores_stay(ref.get()); });
        }
        // Only the stay calls stop here; a pair still in m_pairs tells its exit as usual.
        auto it = m_pairs.find(key);
        if (it == m_pairs.end() || (it->second.stay_a.empty() && it->second.stay_b.empty())) m_staying.erase(key);
    }
}

}  // namespace gb
