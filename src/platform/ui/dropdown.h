#pragma once
// A choice from a list of texts. A tap opens the list below it, drawn above everything else on its layer; a tap on
// an option chooses it and closes the list, a tap anywhere else only closes it. The caption shows the chosen option.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/selectable.h"

namespace gb {

class Button;
class Object;
class Text;

class Dropdown : public Selectable {
public:
    static constexpr int kListOrderAbove = 100;  // added to the dropdown's own sorting order

    std::vector<std::string> options;
    Ref<Text> caption;
    float item_height = 80;
    // Builds one row of the open list under `list` and gives its button; rows are stacked by the list. By default a
    // plain rectangle with the option's text.
    std::function<Button&(Object& list, int index, const std::string& option)> make_item;
    EventList<int> on_value_changed;

    int value() const { return m_value; }
    // Clamped to the options; with none it stays 0.
    void set_value(int index, ValueOptions options = {});
    void refresh_caption();
    bool is_open() const { return static_cast<bool>(m_list); }
    void open();
    void close();

    uint32_t pointer_events() const override { return Selectable::pointer_events() | pointer::Click; }
    void on_pointer_click(const PointerEvent&) override;

protected:
    void on_disable() override;

private:
    Button& default_item(Object& list, int index, const std::string& option);
    int m_value = 0;
    Ref<Object> m_list;
};

}  // namespace gb
