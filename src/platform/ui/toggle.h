#pragma once
// An on/off control. A tap flips it; in a group, turning one on turns the others off, and the one that is on stays
// on unless the group allows none. The check mark (optional) is shown while on.

#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/selectable.h"

namespace gb {

class Object;
class ToggleGroup;

class Toggle : public Selectable {
public:
    Ref<Object> checkmark;
    EventList<bool> on_value_changed;

    bool is_on() const { return m_on; }
    void set_on(bool on, ValueOptions options = {});
    void set_group(ToggleGroup* group);
    ToggleGroup* group() const { return m_group.get(); }

    uint32_t pointer_events() const override { return Selectable::pointer_events() | pointer::Click; }
    void on_pointer_click(const PointerEvent&) override;

protected:
    void on_enable() override;

private:
    bool m_on = false;
    Ref<ToggleGroup> m_group;
};

class ToggleGroup : public Component {
public:
    bool allow_switch_off = false;

    std::vector<Toggle*> toggles() const;
    Toggle* active_toggle() const;
    void turn_all_off();

private:
    friend class Toggle;
    void on_turned_on(Toggle& toggle);
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace gb
