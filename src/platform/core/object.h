#pragma once
// Scene objects: a name, a tag, a physics and drawing layer, a place in the hierarchy, a 2D pose and components.
// The scene owns every object; everyone else holds a Ref. Lengths are world units (100 design pixels), angles are
// degrees counter-clockwise, y points up.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace gb {

class Scene;

class Object final : public Tracked {
public:
    // A new active object at the end of parent's children, or a root of the active scene. Its components' creation
    // and enable steps run as they are added, once the object is active in the hierarchy.
    static Object& create(std::string name, Object* parent = nullptr);
    // Marks the object for removal at the end of the frame (or after delay seconds); until then it still works.
    static void destroy(Object& object, float delay = 0);
    // The first active object with the name or tag, in the active scene or among kept objects.
    static Ref<Object> find(std::string_view name);
    static Ref<Object> find_with_tag(std::string_view tag);
    static std::vector<Ref<Object>> find_all_with_tag(std::string_view tag);

    ~Object() override;
    // Objects alive now, in every scene.
    static size_t count() { return s_count; }

    const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void set_tag(std::string tag) { m_tag = std::move(tag); }
    bool compare_tag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void set_layer(int layer);
    // "Canvas/Popup/Close": names from the root down.
    std::string path() const;

    // Activation. Deactivating runs the disable steps of the subtree and ends its routines.
    void set_active(bool active);
    bool active_self() const { return m_active_self; }
    bool active_in_hierarchy() const { return m_active_in_hierarchy; }
    bool destroying() const { return m_destroying; }

    // Hierarchy. Child order is stable; re-parenting keeps the world pose unless told otherwise.
    Object* parent() const { return m_parent; }
    void set_parent(Object* parent, bool keep_world_pose = true);
    const std::vector<Object*>& children() const { return m_child_list; }
    size_t child_count() const { return m_child_list.size(); }
    Object& child(size_t index) const { return *m_child_list.at(index); }
    // A descendant by a path of names ("Panel/Title"), active or not; nullptr when there is none.
    Object* find_child(std::string_view path) const;
    int sibling_index() const;
    void set_sibling_index(int index);
    void set_as_last_sibling() { set_sibling_index(INT32_MAX); }
    void set_as_first_sibling() { set_sibling_index(0); }
    bool is_child_of(const Object& ancestor) const;
    Scene& scene() const { return *m_scene; }
    // Keeps the object (a root) across scene loads.
    void keep();

    // Pose relative to the parent.
    glm::vec3 local_position() const { return m_local_position; }
    void set_local_position(glm::vec3 position);
    void set_local_position(glm::vec2 position) { set_local_position(glm::vec3(position, m_local_position.z)); }
    float local_rotation() const { return m_local_rotation; }
    void set_local_rotation(float degrees);
    glm::vec2 local_scale() const { return m_local_scale; }
    void set_local_scale(glm::vec2 scale);
    void set_local_scale(float scale) { set_local_scale({scale, scale}); }

    // Pose in the world.
    glm::vec3 position() const;
    void set_position(glm::vec3 position);
    void set_position(glm::vec2 position) { set_position(glm::vec3(position, position_z())); }
    float rotation() const;
    void set_rotation(float degrees);
    // Scale as seen in the world, ignoring skew.
    glm::vec2 lossy_scale() const;
    const glm::mat3& world_matrix() const;
    glm::vec2 transform_point(glm::vec2 local) const;
    glm::vec2 inverse_transform_point(glm::vec2 world) const;
    // Rises whenever the world pose may have changed, also through a parent.
    uint64_t pose_version() const;
    // Rises whenever any object's pose or layer may have changed, so that a cache can skip a scan when it did not.
    static uint64_t pose_epoch() { return s_pose_epoch; }

    // Components, in the order added.
    template <class T, class... Args>
    T& add(Args&&... args);
    template <class T>
    T* get() const;
    template <class T>
    std::vector<T*> get_all() const;
    // Depth first, this object included; inactive descendants only when asked.
    template <class T>
    T* get_in_children(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> get_all_in_children(bool include_inactive = false) const;
    template <class T>
    T* get_in_parent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    // Removes a component at the end of the frame.
    void remove(Component& component);

    // A message: calls fn on every component of type T on this object, in order.
    template <class T, class... Params, class... Args>
    void send(void (T::*fn)(Params...), Args&&... args);
    // The same message to this object and all active descendants.
    template <class T, class... Params, class... Args>
    void broadcast(void (T::*fn)(Params...), Args&&... args);

private:
    friend class Scene;
    friend class Scenes;
    friend class Component;
    friend class Templates;
    Object(std::string name, Scene& scene);

    void attach(std::unique_ptr<Component> component);
    void update_active_in_hierarchy(bool parent_active);
    void collect_activation(std::vector<Object*>& turned_on, std::vector<Object*>& turned_off, bool parent_active);
    void mark_pose_dirty();
    void compute_world() const;
    float position_z() const;
    void for_each_in_subtree(bool include_inactive, const auto& fn) const;

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    Scene* m_scene;
    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;  // owned, unordered
    std::vector<Object*> m_child_list;                // the visible order
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_active_self = true;
    bool m_active_in_hierarchy = false;
    bool m_awoken = false;
    bool m_destroying = false;

    glm::vec3 m_local_position{0};
    float m_local_rotation = 0;
    glm::vec2 m_local_scale{1};
    mutable glm::mat3 m_world{1};
    mutable float m_world_z = 0;
    mutable bool m_pose_dirty = true;
    uint64_t m_pose_version = 0;
    static inline size_t s_count = 0;
    static inline uint64_t s_pose_epoch = 0;
};

template <class T, class... Args>
T& Object::add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    attach(std::move(owned));
    return component;
}

template <class T>
T* Object::get() const {
    for (auto& c : m_components)
        if (auto* found = dynamic_cast<T*>(c.get()); found && !c->removed()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Object::get_all() const {
    std::vector<T*> found;
    for (auto& c : m_components)
        if (auto* one = dynamic_cast<T*>(c.get()); one && !c->removed()) found.push_back(one);
    return found;
}

void Object::for_each_in_subtree(bool include_inactive, const auto& fn) const {
    if (!include_inactive && !m_active_in_hierarchy) return;
    fn(*this);
    for (Object* child : m_child_list) child->for_each_in_subtree(include_inactive, fn);
}

template <class T>
T* Object::get_in_children(bool include_inactive) const {
    T* found = nullptr;
    for_each_in_subtree(include_inactive, [&](const Object& o) {
        if (!found) found = o.get<T>();
    });
    return found;
}

template <class T>
std::vector<T*> Object::get_all_in_children(bool include_inactive) const {
    std::vector<T*> found;
    for_each_in_subtree(include_inactive, [&](const Object& o) {
        for (T* one : o.get_all<T>()) found.push_back(one);
    });
    return found;
}

template <class T>
T* Object::get_in_parent() const {
    for (const Object* o = this; o; o = o->m_parent)
        if (T* found = o->get<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::get() const {
    return m_object->get<T>();
}

template <class T, class... Params, class... Args>
void Object::send(void (T::*fn)(Params...), Args&&... args) {
    for (T* target : get_all<T>()) {
        Ref<T> alive(target);
        guarded(*target, "message", [&] { (target->*fn)(args...); });
        if (!alive) break;
    }
}

// Shows or hides the object of a reference that a view may have left empty; nothing for an empty one.
inline void set_shown(const Ref<Object>& object, bool shown) {
    if (object) object->set_active(shown);
}
template <class T>
void set_shown(const Ref<T>& part, bool shown) {
    if (part) part->object().set_active(shown);
}

template <class T, class... Params, class... Args>
void Object::broadcast(void (T::*fn)(Params...), Args&&... args) {
    for (T* target : get_all_in_children<T>()) guarded(*target, "message", [&] { (target->*fn)(args...); });
}

}  // namespace gb
