#pragma once
// Larger pieces: a tab strip, a list row, a toast that comes and goes, and the covers that dim or wait.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/rect_transform.h"
#include "ui/kit/forward.h"

namespace gb::kit {

// Tabs side by side. Each tab has two faces, "btn_off" (shown while the tab is chosen) and "btn_on" (shown while
// it is not), which is how the tab strip's controller switches them.
struct TabsSpec {
    std::string name;  // "FormMission"; each tab's role is "<name>/tab/<index>"
    std::vector<std::string> titles;
    RectSpec rect{.size = {560, 90}};
    int chosen = 0;
    std::function<void(int)> on_choose;
};
Object& tabs(Object& parent, const TabsSpec& spec);
// Shows tab `chosen` as chosen.
void choose_tab(Object& strip, int chosen);

struct RowSpec {
    std::string name = "Row";
    const char* icon = nullptr;
    std::string title;
    std::string detail;
    RectSpec rect{.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, 120}};
    std::string action_role;  // a button at the right end when given
    std::string action_text;
    std::function<void()> on_action;
};
struct RowParts {
    Object& root;
    Text& title;
    Text& detail;
    Button* action = nullptr;
};
RowParts list_row(Object& parent, const RowSpec& spec);

// A short message that rises into view, stays, and fades away; it removes itself.
Object& toast(Object& parent, std::string text, float seconds = 1.6f);

// A full-screen cover that stops taps: dim, or with a turning wait sign.
struct CoverSpec {
    std::string name = "Cover";
    float dim = 0.55f;
    bool waiting = false;
};
Object& cover(Object& parent, const CoverSpec& spec);

}  // namespace gb::kit
