#pragma once
// Players stepped once a frame on the Animate stage, each on behalf of the component that owns it: skeletons and
// particle effects, in the world and in the interface. The walk is over a copy, so that a step may start or stop
// others, and each step is guarded in its owner's name. A player removes itself before it goes.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/errors.h"
#include "platform/core/loop.h"

namespace gb {

template <class Player>
class AnimateList {
public:
    using Step = void (*)(Player&);

    AnimateList(const char* name, Step step) : m_name(name), m_step(step) {}

    void add(Component& owner, Player& player) {
        if (!m_registered) {
            m_registered = true;
            Loop::add_system(Loop::Stage::Animate, m_name, [this] { run(); });
        }
        m_entries.push_back({Ref<Component>(owner), &player});
    }
    void remove(const Player& player) {
        std::erase_if(m_entries, [&](const Entry& e) { return e.player == &player; });
    }

private:
    struct Entry {
        Ref<Component> owner;
        Player* player;
    };

    void run() {
        const std::vector<Entry> all = m_entries;
        for (const Entry& e : all) {
            Component* owner = e.owner.get();
            // Skip one that a step before it removed.
            if (!owner || !owner->active_and_enabled() || !listed(e.player)) continue;
            guarded(*owner, m_name, [&] { m_step(*e.player); });
        }
    }
    bool listed(const Player* player) const {
        for (const Entry& e : m_entries)
            if (e.player == player) return true;
        return false;
    }

    const char* m_name;
    Step m_step;
    std::vector<Entry> m_entries;
    bool m_registered = false;
};

}  // namespace gb
