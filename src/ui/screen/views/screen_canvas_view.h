#pragma once
// The pieces that every scene of the interface starts from: its main camera, and canvases that take taps and that the
// screen's class fits (FixResolutionCanvas).

#include <string>

namespace gb {

class Camera;
class Object;

// The scene's camera, tagged "MainCamera".
Camera& add_main_camera();

struct ScreenCanvasSpec {
    std::string name = "Canvas";
    int order = 0;
    bool follows_aspect = true;  // SetAspectRatio on it too, for the screen's shape beside its class
};

Object& add_screen_canvas(const ScreenCanvasSpec& spec = {});

}  // namespace gb
