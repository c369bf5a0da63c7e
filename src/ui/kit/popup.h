#pragma once
// The popup: a dim cover over the screen, a wooden frame with a paper inside, a red ribbon with the title and a round
// close button. A view fills `content` and hands the parts to its form.
//
//     auto parts = kit::popup(canvas, {.name = "FormSetting", .title = "Settings", .size = {600, 720}});
//     kit::button(parts.content, {.role = "FormSetting/ok", .text = "OK", .rect = kit::at_bottom(110)});

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/ui/rect_transform.h"
#include "ui/kit/forward.h"

namespace gb::kit {

struct PopupSpec {
    std::string name;   // the form's class, "FormSetting"; roles of its parts start with it
    std::string title;  // empty: no ribbon
    glm::vec2 size{600, 700};
    bool close = true;  // the round close button, role "<name>/close"
    std::function<void()> on_close;
};

struct PopupParts {
    Object& root;     // fills the screen; hide it to hide the popup
    Image& dim;       // the dim cover, which also stops taps reaching what lies below
    Object& panel;    // the frame; its motion runs here
    Object& content;  // the paper inside, below the ribbon
    Text* title = nullptr;
    Button* close = nullptr;
};

PopupParts popup(Object& parent, const PopupSpec& spec);

// The popup's motion as a state machine: "Show" overshoots in, "Hide" drops away, driven by the bool "Is Show" and
// the trigger "Play"; "Idle" is where it rests before it is first shown. Each popup gets its own graph, so that its
// form can hang its own state watchers on the states.
std::shared_ptr<AnimatorController> popup_motion();

// A rectangle along the bottom of a popup's content, for its main action.
RectSpec at_bottom(float height, float width = 300, float margin = 24);

}  // namespace gb::kit
