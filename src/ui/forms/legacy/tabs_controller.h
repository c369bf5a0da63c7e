#pragma once
// A tab strip over a group of panels: tab i shows panel i. Each tab button has two faces, "btn_off" (shown while
// the tab is chosen) and "btn_on" (while it is not), as the kit's tabs build them.

#include "platform/core/component.h"

namespace gb {

class tabs_controller : public Component {
public:
    Ref<Object> btn_group;    // children: the tab buttons
    Ref<Object> PanelGroup;   // children: the panels, in the same order
    bool isPnHudMap = false;  // the last two children of btn_group are not tabs
    Ref<Object> imgPanda, imgMore;

    // Shows tab id and its panel; -1 leaves the tabs as they are for 0.5 s and then shows none chosen.
    void changTab(int id);
    void CheckShowPanda();

private:
    void delay();
    int tab_count() const;
};

}  // namespace gb
