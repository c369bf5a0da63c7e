/*
 * Holds an on/off state per toggle and lets an optional group switch the other members off when
 * one turns on. Every change of state goes through set_on, which updates the state and the check
 * mark, then calls the group, and raises the value event last. The group calls set_on again for
 * the other members, but a turn-off starts no further round, so the recursion ends there.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/core/object.h"

namespace gb {

void Toggle::set_on(bool on, ValueOptions options) {
    ToggleGroup* g = m_group.get();
    if (!on && g && !g->allow_switch_off && m_on) {
        // The last one on stays on.
        bool another = false;
        for (Toggle* t : g->toggles()) another = another || (t != this && t->is_on());
        if (!another) return;
    }
    if (on == m_on) return;
    m_on = on;
    if (Object* mark = checkmark.get()) mark->set_active(on);
    if (on && g) g->on_turned_on(*this);
    if (options.notify) on_value_changed.raise(*this, on);
}

void Toggle::set_group(ToggleGroup* group) {
    // Leaving the old group first keeps a toggle that rejoins the same group from being listed
    // twice.
    if (ToggleGroup* old = m_group.get())
        std::erase_if(old->m_toggles, [&](const Ref<Toggle>& t) { return t.get() == this; });
    m_group = Ref<ToggleGroup>(group);
    if (group) {
        group->m_toggles.emplace_back(this);
        if (m_on) group->on_turned_on(*this);
    }
}

void Toggle::on_pointer_click(const PointerEvent&) {
    if (interactable()) set_on(!m_on);
}

void Toggle::on_enable() {
    if (Object* mark = checkmark.get()) mark->set_active(m_on);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : m_toggles)
        if (Toggle* one = t.get()) out.push_back(one);
    return out;
}

Toggle* ToggleGroup::active_toggle() const {
    for (Toggle* t : toggles())
        if (t->is_on()) return t;
    return nullptr;
}

void ToggleGroup::turn_all_off() {
    const bool allowed = allow_switch_off;
    // Lifted for the loop, since set_on would otherwise refuse to turn off the last toggle that is
    // on.
    allow_switch_off = true;
    for (Toggle* t : toggles()) t->set_on(false);
    allow_switch_off = allowed;
}

void ToggleGroup::on_turned_on(Toggle& toggle) {
    const bool allowed = allow_switch_off;
    allow_switch_off = true;
    for (Toggle* t : toggles())
        if (t != &toggle) t->set_on(false);
    allow_switch_off = allowed;
}

}  // namespace gb
