/*
 * Refits the in-level shop from a small table when SetAspectRatio reports class 2, and separately
 * records the camera's aspect as text.
 */
#include "ui/screen/legacy/other_fitters.h"

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "ui/screen/element_fit.h"
#include "ui/screen/screen_class.h"
#include "ui/screen/set_aspect_ratio.h"

namespace gb {

namespace {
constexpr int kShopFitClass = 2;
}  // namespace

void FixResoulutionGame::ResizeObj() {
    if (!SetAspectRatio::current || SetAspectRatio::current->indexScreen != kShopFitClass) return;
    // The table holds references to this object's members, so it is built on each call rather than
    // shared between instances.
    const struct {
        Ref<Object>& element;
        ElementFit fit;
    } fits[] = {
        {transDonate, {.scale = glm::vec2(0.95f), .at = glm::vec2(0, 18)}},
        {transDonate2, {.scale = glm::vec2(0.93f)}},
        {transDonate3, {.scale = glm::vec2(0.9f)}},
        {recPopupRemoveADs, {.scale = glm::vec2(0.95f)}},
        {recimgAds, {.at = glm::vec2(-2, 175)}},
        {recPack7, {.scale = glm::vec2(0.9f)}},
        {recPack5, {.scale = glm::vec2(0.9f), .at = glm::vec2(0, -80)}},
        {recPack6, {.scale = glm::vec2(0.9f), .at = glm::vec2(0, -80)}},
    };
    for (const auto& f : fits) apply_fit(f.element, f.fit);
}

void FixResolutions::SetWindowAspectRatio() {
    // The first instance to run keeps the place; later ones still work out their own ratio text.
    if (!Instance) Instance = this;
    cam = Camera::main();
    // Falls back on the screen's aspect when there is no main camera.
    screenRatio = screen_ratio_text(cam ? cam->aspect() : Screen::aspect());
}

}  // namespace gb
