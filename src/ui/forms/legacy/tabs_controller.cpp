/*
 * Switches tab faces and panels by index, with tab_count setting how many buttons take part. A
 * missing btn_group counts as no tabs, which keeps the loops from reaching into it.
 */
#include "ui/forms/legacy/tabs_controller.h"

#include <algorithm>

#include "platform/core/object.h"

namespace gb {

namespace {
constexpr float kNoneDelay = 0.5f;
constexpr int kHudExtras = 2;

void show_face(Object& button, bool chosen) {
    if (Object* off = button.find_child("btn_off")) off->set_active(chosen);
    if (Object* on = button.find_child("btn_on")) on->set_active(!chosen);
}
}  // namespace

int tabs_controller::tab_count() const {
    if (!btn_group) return 0;
    const int n = static_cast<int>(btn_group->child_count());
    // With isPnHudMap, 5 children give 3 tabs, and a single child gives 0 rather than -1.
    return std::max(0, isPnHudMap ? n - kHudExtras : n);
}

void tabs_controller::changTab(int id) {
    if (id == -1) {
        after(kNoneDelay, &tabs_controller::delay);
        return;
    }
    for (int i = 0; i < tab_count(); ++i) {
        // There may be fewer panels than tabs; a tab without a panel still changes its face.
        if (PanelGroup && i < static_cast<int>(PanelGroup->child_count())) PanelGroup->child(i).set_active(i == id);
        show_face(btn_group->child(i), i == id);
    }
}

void tabs_controller::delay() {
    // Hides every panel, even those beyond the last tab.
    if (PanelGroup)
        for (Object* panel : PanelGroup->children()) panel->set_active(false);
    for (int i = 0; i < tab_count(); ++i) show_face(btn_group->child(i), false);
}

void tabs_controller::CheckShowPanda() {
    if (imgPanda && imgMore && !imgMore->active_in_hierarchy()) imgPanda->set_active(true);
}

}  // namespace gb
