#pragma once
// The interface as a whole: hit testing across canvases, and what the test driver reads from the screen.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/renderer.h"

namespace gb {

class Button;
class Graphic;
class Object;

struct ButtonInfo {
    std::string name;              // "FormClass/role", else the object's name
    std::string text;              // its first visible label
    glm::vec2 centre{0}, size{0};  // screen pixels; the centre of its part on the screen, where a tap lands
};

struct TextInfo {
    std::string text;
    bool overflows = false;
    std::vector<std::string> missing_glyphs;  // each character that no font has
    std::vector<std::string> lines;           // as shown, each with the spaces at its end
};

class Interface {
public:
    // Registers the event system and the layout pass with the loop, once; canvases do it when enabled.
    static void install();

    // Graphics that the pointer reaches at a screen point, topmost first: the reverse of drawing order, only on
    // canvases with a raycaster, not clipped away and not under a group that lets the pointer pass.
    static std::vector<Graphic*> raycast(glm::vec2 screen, const View& view);
    static std::vector<Graphic*> raycast(glm::vec2 screen);
    static Object* top_object(glm::vec2 screen);

    // Whether a tap at the screen point would click the button: it is shown, interactable and not covered there.
    static bool reaches(glm::vec2 screen, const Button& button);
    // Every button that a tap at the centre of its part on the screen would click now.
    static std::vector<ButtonInfo> buttons();
    // Every text that is drawn now, with what went wrong in it.
    static std::vector<TextInfo> texts();

    // Lays out the interface: root canvases to the screen, then layout groups.
    static void layout();
};

}  // namespace gb
