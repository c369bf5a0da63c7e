/*
 * Builds the list of options as child objects when it opens and destroys it when it closes; the
 * chosen index is what lasts. The list is a nested canvas that sorts itself, with a huge clear
 * button to catch taps outside and the rows laid over it. A tap on that button calls close(),
 * while one on a row first goes through set_value(), which updates the caption and raises
 * on_value_changed.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace gb {

namespace {
constexpr float kBlockerSize = 100000;  // canvas units: more than any screen
}

void Dropdown::set_value(int index, ValueOptions opts) {
    // With three options, 7 becomes 2 and -1 becomes 0. An empty list is handled apart, as clamp
    // needs an upper bound no lower than the lower one.
    index = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    const bool changed = index != m_value;
    m_value = index;
    // Refreshed even when the index stays the same, as the texts in options may have changed, and
    // before the event, so that callbacks find value and caption in step.
    refresh_caption();
    if (changed && opts.notify) on_value_changed.raise(*this, m_value);
}

void Dropdown::refresh_caption() {
    if (Text* t = caption.get()) t->set_text(options.empty() ? std::string() : options[static_cast<size_t>(m_value)]);
}

void Dropdown::on_pointer_click(const PointerEvent&) {
    if (!interactable()) return;
    if (is_open())
        close();
    else
        open();
}

void Dropdown::on_disable() {
    Selectable::on_disable();
    // Otherwise disabling just this component would leave its list on screen.
    close();
}

Button& Dropdown::default_item(Object& list, int, const std::string& option) {
    Object& row = Object::create(option, &list);
    row.add<RectTransform>();
    row.add<Image>();
    Button& button = row.add<Button>();
    Object& label = Object::create("Label", &row);
    label.add<RectTransform>(RectSpec::stretch(16, 0, 16, 0));
    Text& text = label.add<Text>();
    text.set_text(option);
    text.set_color(Color::black());
    text.best_fit = true;
    return button;
}

void Dropdown::open() {
    if (is_open() || options.empty()) return;
    Object& list = Object::create("Dropdown List", &object());
    list.add<RectTransform>(RectSpec{
        .anchor_min = {0, 0}, .anchor_max = {1, 0}, .pivot = {0.5f, 1}, .position = {0, 0}, .size = {0, item_height}});
    Canvas& canvas = list.add<Canvas>();
    if (const Canvas* mine = object().get_in_parent<Canvas>()) {
        // Layer and order come from the canvas whose pass draws the dropdown, as those of a nested
        // canvas without override sorting have no effect. From order 5 the list gets 105.
        const Canvas& below = mine->sorting_canvas();
        canvas.sorting_layer = below.sorting_layer;
        canvas.order = below.order + kListOrderAbove;
    }
    // The list has a canvas above it, so without this it would draw in that canvas's pass and its
    // order would count for nothing.
    canvas.override_sorting = true;
    list.add<Raycaster>();

    // A tap outside the options only closes the list.
    Object& blocker = Object::create("Blocker", &list);
    // Created before the rows, so that it comes earlier in the hierarchy and lies beneath them.
    blocker.add<RectTransform>(RectSpec{.size = {kBlockerSize, kBlockerSize}});
    blocker.add<Image>().set_color(Color::clear());
    blocker.add<Button>().on_click.add(*this, [this] { close(); });

    Object& rows = Object::create("Options", &list);
    // Hung from the list's top, so that fitting the rows grows it downwards.
    rows.add<RectTransform>(RectSpec{.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}});
    LayoutGroup& layout = rows.add<LayoutGroup>();
    layout.control_child_width = true;
    layout.fit_height = true;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        const std::string& option = options[static_cast<size_t>(i)];
        Button& item = make_item ? make_item(rows, i, option) : default_item(rows, i, option);
        // Rows from make_item get the common height too; their width is left to the layout.
        if (auto* rect = item.get<RectTransform>()) rect->set_size({rect->size().x, item_height});
        // The index is copied into the callback. The value is set before closing, so
        // on_value_changed runs while is_open() is still true.
        item.on_click.add(*this, [this, i] {
            set_value(i);
            close();
        });
    }
    layout.rebuild();
    // From here on is_open() is true, and a second open() does nothing until close().
    m_list = Ref<Object>(list);
}

void Dropdown::close() {
    // With no list open, or one already destroyed, there is nothing to destroy, so on_disable()
    // can call this without asking.
    if (Object* list = m_list.get()) Object::destroy(*list);
    m_list.reset();
}

}  // namespace gb
