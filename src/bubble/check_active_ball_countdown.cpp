/*
 * Arms a bubble when it touches the countdown trigger, then lowers its number by one on each
 * Change call by swapping the child visual. The current number is stored nowhere else: it is read
 * from the name of child 0, so that child must stay the numbered visual. The step flags let each
 * lower visual be created once. A child named with 109 has no successor and ends in the explosion
 * instead.
 */
#include "bubble/check_active_ball_countdown.h"

#include <array>
#include <string>

#include "bubble/ball/rules.h"
#include "bubble/views/ball_templates.h"
#include "level/mainscript.h"
#include "platform/base/log.h"
#include "platform/core/templates.h"

namespace gb {

namespace {
constexpr int kExplosionEffect = 26;

// Each visual number and the step flag of the visual that follows it.
struct Step {
    int from;
    bool CheckActiveBallCountdown::*made;
};
constexpr std::array<Step, 8> kSteps = {{{117, &CheckActiveBallCountdown::isInsBall116},
                                         {116, &CheckActiveBallCountdown::isInsBall115},
                                         {115, &CheckActiveBallCountdown::isInsBall114},
                                         {114, &CheckActiveBallCountdown::isInsBall113},
                                         {113, &CheckActiveBallCountdown::isInsBall112},
                                         {112, &CheckActiveBallCountdown::isInsBall111},
                                         {111, &CheckActiveBallCountdown::isInsBall110},
                                         {110, &CheckActiveBallCountdown::isInsBall109}}};
}  // namespace

void CheckActiveBallCountdown::awake() {
    ballscripts = get<ball>();
}

void CheckActiveBallCountdown::on_trigger_enter(const Contact& contact) {
    // Other contacts are ignored, and so is every contact when no ball was found in awake.
    if (!ballscripts || !contact.other_object || !contact.other_object->compare_tag("collActiveBallCD")) return;
    if (ballscripts->object().tag().find("ball_holo_clean") != std::string::npos) ballscripts->isActiveCountdown = true;
}

void CheckActiveBallCountdown::Change() {
    ball* b = ballscripts.get();
    // Only an armed holo bubble settled on the board ticks; the child count is tested last because
    // child(0) is read next.
    if (!b || b->ballData.Name.find("ball_holo_clean") == std::string::npos || !b->isActiveCountdown ||
        object().layer() != ball_rules::kSettled || object().child_count() == 0)
        return;
    Object& old = object().child(0);
    // The name is copied once, before any new visual exists. A tick on 117 therefore creates 116
    // and stops there, although the loop goes on to test the 116 row.
    const std::string name = old.name();
    log::debug("=================> Countdown name: {}", name);
    for (const Step& step : kSteps) {
        if (name.find(std::to_string(step.from)) == std::string::npos || this->*step.made) continue;
        this->*step.made = true;
        Object& visual = Templates::instantiate(ball_visual_name(step.from - 1), &object());
        visual.set_local_position(glm::vec3(0));
        visual.set_local_rotation(0);
    }
    if (name.find("109") != std::string::npos) {
        auto* level = mainscript::Instance.get();
        if (level) {
            level->explode(kExplosionEffect, object().position(), false, 1.0f);
            // Each of the four meters is set to 0 before addtofullitem is called for it.
            for (int meter = 0; meter < 4; ++meter) {
                level->itemfree[static_cast<size_t>(meter)] = 0;
                level->addtofullitem(meter);
            }
            log::debug("===========> 1-------");
            level->DestroyAloneBall(0, false);
        }
        start_routine(CheckNearest());
        Object::destroy(object());
    }
    // The new visual was added behind the old one; detaching the old one makes it child 0 at once,
    // where the next tick looks.
    old.set_parent(nullptr, false);
    Object::destroy(old);
}

Routine CheckActiveBallCountdown::CheckNearest() {
    co_await seconds(0.05f);
    if (ballscripts) ballscripts->checkNearestBallsItems();
}

}  // namespace gb
