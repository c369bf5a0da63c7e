#pragma once
// Fitters that no scene places: the in-level shop's refit for 2:3 screens (its start step does not run it), the
// map's rects (whose authored layout fits every class), and the older ratio text of the screen.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "ui/screen/element_fit.h"

namespace gb {

class Camera;
class Object;

class FixResoulutionGame : public Component {
public:
    static glm::vec3 vtDir(float value) { return uniform_scale(value); }
    Ref<Object> transDonate, transDonate2, transDonate3, recPopupRemoveADs, recimgAds, recPack7, recPack5, recPack6;
    // Refits the shop on class 2 screens; other classes keep the authored layout.
    void ResizeObj();
};

class FixResolutionMap : public Component {
public:
    static glm::vec3 vtDir(float value) { return uniform_scale(value); }
    std::vector<Ref<Object>> lstRec;
    // The map's authored layout already fits classes 1 to 6, so there is nothing to move.
    void Resize() {}

protected:
    void start() override { Resize(); }
};

// The older classifier: the screen's aspect as text of two decimals cut to four characters ("0.56").
class FixResolutions : public Component {
public:
    static inline Ref<FixResolutions> Instance;
    Ref<Camera> cam;
    std::string screenRatio;
    std::string indexScreen;
    float factor916 = 0, factor1016 = 0, factor34 = 0, factor23 = 0, factor918 = 0, factor919 = 0, factor169 = 0,
          factor1610 = 0, factor43 = 0, factor32 = 0, factor189 = 0, factor199 = 0;

    void SetWindowAspectRatio();

protected:
    void awake() override { SetWindowAspectRatio(); }
};

}  // namespace gb
