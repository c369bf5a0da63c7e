#pragma once
// The island's camera: a drag pans, a pinch or the wheel zooms, a tap on a building glides the view to it and lets
// the building react, and a double tap also zooms all the way in. The view never leaves the bounds' rectangle.
// Input over an interface element is left to the interface. A new glide stops the one that is running.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/physics/layers.h"

namespace gb {

class Camera;
class CameraBounds2D;

class YourIslandCamera : public Component {
public:
    static constexpr float kTutorialSize = 10;
    static constexpr float kDoubleTapZoomSeconds = 0.8f;
    static constexpr float kArrived = 0.01f;
    static constexpr float kPinchScale = 0.01f;

    LayerMask layerMaskClick = Layers::kAll;
    float clickDelay = 0.3f;
    float zoomMin = 5, zoomMax = 11;
    float zoomSpeed = 10;
    Ref<CameraBounds2D> bounds;
    float moveSpeed = 10;
    glm::vec2 maxXPositions{0}, maxYPositions{0};  // lowest and highest camera x, and y
    glm::vec3 touchStart{0};
    Ref<Camera> cam;
    float targetZoom = 0;
    float zoomTactor = 3;
    float clicked = 0;
    double clickTime = 0;
    bool shortClick = false;

    virtual void MoveTarget(glm::vec3 target);
    void SetZoomTutorial();
    glm::vec3 GetNewPosition(glm::vec3 position) const;
    void Zoom(float increment);
    void Touch();
    bool DoubleClick();
    // A step of the double tap's zoom-in: a shrinking view only loosens the limits, so they are refreshed at its end.
    void UpdateZoomCam() {}
    void DoneZoomCam() { RefreshLimits(); }
    bool Gliding() const { return m_glide.running(); }

protected:
    void awake() override;
    void update() override;

private:
    void RefreshLimits();
    void Clamp();
    glm::vec3 PointerWorld() const;
    // The building under the pointer, if the tap may reach one.
    Object* HitAtPointer() const;
    Routine IEMove(glm::vec3 target);
    RoutineHandle m_glide;
};

}  // namespace gb
