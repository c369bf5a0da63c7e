/*
 * Aims up to five spline bolts at objects and switches them between Automatic mode, set when a
 * path is given, and Manual mode, set by the deactivating calls. ControlLightningAll strikes
 * random bubbles and lights the glow; DeActiveLightningAll ends both, the glow after a delay.
 * ControlLightningObject uses the first bolt alone and leaves the glow as it is, and
 * DeActiveLightningWizard is its counterpart.
 */
#include "boosters/legacy/control_bolt_lightning.h"

#include <fmt/format.h>

#include "bubble/ball.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/spline_lightning.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/system/random.h"

namespace gb {

namespace {
constexpr float kFinishAfter = 0.5f;
}  // namespace

Ref<ControlBoltLightning> ControlBoltLightning::main;

void ControlBoltLightning::awake() {
    main = *this;
}

std::vector<SplineLightning*> ControlBoltLightning::splines() const {
    std::vector<SplineLightning*> all;
    // Unset bolts stay in the list as null, so callers check each entry.
    for (const auto* s : {&splineScript1, &splineScript2, &splineScript3, &splineScript4, &splineScript5})
        all.push_back(*s ? s->get() : nullptr);
    return all;
}

void ControlBoltLightning::ControlLightningAll(const std::vector<Ref<ball>>& list) {
    if (list.empty()) return;
    const Ref<Object> self(object());
    size_t length = 0;
    for (SplineLightning* spline : splines()) {
        // Each bolt draws on its own, so several may strike the same bubble; a null entry turns
        // the target into the controller itself.
        const Ref<ball>& picked = list[static_cast<size_t>(Random::cosmetic().range(0, static_cast<int>(list.size())))];
        // Out to the bubble and back twice, so the bolt flickers between the two.
        const Ref<Object> target = picked ? Ref<Object>(picked->object()) : self;
        std::vector<Ref<Object>> path{self, target, self, self, target, self, self};
        if (!length) length = path.size();
        if (!spline) continue;
        spline->set_path(std::move(path));
        spline->set_mode(LightningMode::Automatic);
    }
    log::debug("duplicate: {}", length);
    if (object().child_count() == 0) return;
    Object& glow = object().child(0);
    glow.set_active(true);
    if (glow.child_count() == 0) return;
    if (auto* anim = glow.child(0).get<SkeletonAnimation>(); anim && anim->valid())
        anim->skeleton().set_animation(0, "anim_lightning", false);
}

void ControlBoltLightning::ControlLightningObject(std::vector<Ref<Object>> path, Ref<Object>) {
    // For a path A, B the bolt gets A, B, self, A, B, self: six points in two passes that both end
    // at the controller.
    path.push_back(object());
    std::vector<Ref<Object>> twice = path;
    twice.insert(twice.end(), path.begin(), path.end());
    if (splineScript1) {
        splineScript1->set_path(twice);
        splineScript1->set_mode(LightningMode::Automatic);
    }
    log::debug("duplicate: {}", twice.size());
}

void ControlBoltLightning::DeActiveLightningAll() {
    for (SplineLightning* spline : splines())
        if (spline) spline->set_mode(LightningMode::Manual);
    // The bolts change mode at once; the glow goes out half a second later.
    after(kFinishAfter, &ControlBoltLightning::finish_lightning);
}

void ControlBoltLightning::DeActiveLightningWizard() {
    if (splineScript1) splineScript1->set_mode(LightningMode::Manual);
}

void ControlBoltLightning::finish_lightning() {
    if (object().child_count() > 0) object().child(0).set_active(false);
}

}  // namespace gb
