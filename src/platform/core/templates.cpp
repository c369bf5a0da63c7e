/*
 * Keeps template builders by name and runs them to make object trees, and remembers despawned
 * trees for reuse. Pool::spawn hands out an idle tree of the wanted name if there is one and
 * otherwise has instantiate build it. The pool refers to its objects without owning them, so an
 * idle tree can be freed elsewhere and its entry is then passed over.
 */
#include "platform/core/templates.h"

#include <map>
#include <vector>

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace gb {

namespace {
std::map<std::string, Templates::Builder, std::less<>>& builders() {
    static std::map<std::string, Templates::Builder, std::less<>> map;
    return map;
}

struct PoolEntry {
    Ref<Object> object;
    std::string name;
};
std::vector<PoolEntry>& idle_objects() {
    static std::vector<PoolEntry> list;
    return list;
}
}  // namespace

void Templates::add(std::string name, Builder build) {
    builders()[std::move(name)] = std::move(build);
}

bool Templates::exists(std::string_view name) {
    return builders().contains(name);
}

Object& Templates::build(std::string name, Object* parent, const Builder& builder) {
    Object& root = Object::create(std::move(name), parent);
    // If this is false, as under an inactive parent, the tree is left dormant.
    const bool was_active = root.m_active_in_hierarchy;
    root.m_active_in_hierarchy = false;  // dormant while the builder adds components and children
    guarded("template " + root.name(), [&] { builder(root); });
    if (was_active) root.update_active_in_hierarchy(true);
    return root;
}

Object& Templates::instantiate(std::string_view name, Object* parent) {
    auto it = builders().find(name);
    if (it == builders().end()) {
        log::error("There is no template named \"{}\"", name);
        return Object::create(std::string(name), parent);
    }
    return build(std::string(name), parent, it->second);
}

Object& Pool::spawn(std::string_view name, Object* parent) {
    auto& list = idle_objects();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->name != name || !it->object) continue;
        Object& object = *it->object;
        // Taken out before set_active, whose callbacks may themselves spawn or despawn and so
        // change the list.
        list.erase(it);
        object.set_parent(parent, false);
        object.set_active(true);
        return object;
    }
    Object& made = Templates::instantiate(name, parent);
    made.set_active(true);
    return made;
}

void Pool::despawn(Object& object) {
    object.set_active(false);
    std::erase_if(idle_objects(), [](const PoolEntry& e) { return !e.object; });
    for (auto& e : idle_objects())
        if (e.object.get() == &object) return;
    // Filed under the object's present name: one renamed since it was built is not found by its
    // template's name.
    idle_objects().push_back({Ref<Object>(object), object.name()});
}

size_t Pool::idle(std::string_view name) {
    size_t count = 0;
    for (auto& e : idle_objects())
        if (e.name == name && e.object) ++count;
    return count;
}

// Forgets the idle objects without destroying them.
void Pool::clear() {
    idle_objects().clear();
}

}  // namespace gb
