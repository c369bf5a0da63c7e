#pragma once
// Templates: named builders of object trees, the things a scene instantiates at run time ("Balls/5"). The builder
// fills a dormant root; the tree wakes as a whole once it is built, as a template copy does.
//
//     Templates::add("Effects/Pop", [](Object& root) { root.add<Particles>("effects/pop"); });
//     Object& pop = Templates::instantiate("Effects/Pop", &board);

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/ref.h"

namespace gb {

class Object;

class Templates {
public:
    using Builder = std::function<void(Object& root)>;

    static void add(std::string name, Builder build);
    static bool exists(std::string_view name);
    // A new tree named after the template; its active state is what the builder left. An unknown name logs and
    // gives an empty object, so that a missing template costs a picture, not the game.
    static Object& instantiate(std::string_view name, Object* parent = nullptr);
    // The same with any builder.
    static Object& build(std::string name, Object* parent, const Builder& builder);
};

// Recycles template instances: despawned objects are deactivated and handed out again.
class Pool {
public:
    static Object& spawn(std::string_view name, Object* parent = nullptr);
    static void despawn(Object& object);
    static size_t idle(std::string_view name);
    static void clear();
};

}  // namespace gb
