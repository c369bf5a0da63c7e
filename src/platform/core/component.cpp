#include "platform/core/component.h"

#include "platform/core/loop.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace gb {

Component::~Component() = default;

void Component::set_enabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    if (!m_object->active_in_hierarchy()) return;
    if (enabled)
        Scenes::enable(*this);
    else
        Scenes::disable(*this);
}

bool Component::active_and_enabled() const {
    return m_enabled && m_object->active_in_hierarchy() && !m_removed;
}

// The defaults take the component off the hook's list, so only real overrides cost a call each frame.
void Component::update() {
    m_no_update = true;
    Loop::delist(*this);
}
void Component::late_update() {
    m_no_late_update = true;
    Loop::delist(*this);
}
void Component::fixed_update() {
    m_no_fixed_update = true;
    Loop::delist(*this);
}

RoutineHandle Component::start_routine(Routine routine) {
    return Routines::start(*this, std::move(routine));
}

void Component::stop_all_routines() {
    Routines::stop_all(*this);
}

}  // namespace gb
