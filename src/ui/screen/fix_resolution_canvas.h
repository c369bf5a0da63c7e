#pragma once
// The interface canvas's fit to the screen's class: on creation it classifies the main camera's aspect and sets the
// canvas's blend between matching the design width (0) and height (1) to the class's value. The class of the
// latest one stays readable after its scene has ended, for readers that run before the next scene's.

#include <string>

#include "platform/core/component.h"

namespace gb {

class Camera;

class FixResolutionCanvas : public Component {
public:
    static inline Ref<FixResolutionCanvas> current;

    Ref<Camera> MainCam;
    std::string screenRatio;  // set by the scene, for the story screen
    int indexScreen = 0;
    float WitdhOrHeightFactor43 = 1, WitdhOrHeightFactor32 = 1, WitdhOrHeightFactor1610 = 0.5f,
          WitdhOrHeightFactor169 = 0.5f, WitdhOrHeightFactor189 = 0, WitdhOrHeightFactor199 = 0;

    void setWindowAspectRatio();
    bool CheckLongDisplay() const;
    // The class of the latest canvas fitted, else the screen's own: the first scene builds its popups before its
    // canvas is fitted, and a popup that took another class then would change its motion as it opens. And the
    // latest canvas's ratio text.
    static int screen_class_now();
    static const std::string& screen_ratio_now() { return s_ratio; }

protected:
    void awake() override;

private:
    float blend(int screen_class) const;

    static inline int s_index = 0;
    static inline std::string s_ratio;
};

}  // namespace gb
