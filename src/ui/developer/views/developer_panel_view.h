#pragma once
// The developer tools of the menu, in one call: the panel (hidden), the two hidden buttons of the tap sequence and
// the hidden object that opens it after seven taps. Call it after the menu's own content, so that the panel lies
// above it. The menu controller keeps the panel and counts the hidden taps:
//
//     auto tools = add_developer_panel(canvas, {.on_hack_click = [m = Ref<MenuControl>(menu)](int id) {
//         if (m) m->_HackClick(id);
//     }});
//     menu.UIHack = tools.panel;   // the Tab key and the sequence call tools.panel.Open()

#include <functional>

#include <glm/vec2.hpp>

namespace gb {

class CheatGame;
class Object;
class PartnerControl;
class UIHack;

struct DeveloperPanelSpec {
    std::function<void(int)> on_hack_click;  // a hidden button's id: 0, or kOtherHackId
    // Where the hidden pieces lie, in design pixels from the canvas's bottom left and top centre.
    glm::vec2 hack_button_size{110, 110};
    glm::vec2 cheat_position{0, -150};
    glm::vec2 cheat_size{260, 180};
};

struct DeveloperPanelParts {
    UIHack& panel;
    CheatGame& cheat;
};

inline constexpr int kOtherHackId = 1;

DeveloperPanelParts add_developer_panel(Object& canvas, const DeveloperPanelSpec& spec = {});

// The log viewer, hidden, on a canvas.
Object& add_log_reporter(Object& canvas);

// The kept object with the frame-rate counter and its own log viewer, made when there is none.
PartnerControl& add_partner_control();

}  // namespace gb
