/*
 * Fills and shows the prize popup. Whether it is open is read from the object's active state, not
 * from a flag of its own, and no timer runs here, so it stays up until its object is deactivated.
 */
#include "daily/wheel/ui_lucky_wheel_reward.h"

#include "data/variable_system.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/sounds.h"

namespace gb {

void UILuckyWheelReward::Init(const char* icon, const std::string& number) {
    Open();
    if (popup) popup->restart("Open");
    // A null icon leaves the previous prize's picture in place.
    if (iconReward && icon) iconReward->set_picture(Sprites::get(icon));
    if (txtNumberReward) txtNumberReward->set_text(number);
}

void UILuckyWheelReward::SecondsPlay() {
    if (VariableSystem::isSound && sound) kit::play_sound(sound);
}

void UILuckyWheelReward::Open() {
    object().set_active(true);
}

void UILuckyWheelReward::Close() {
    object().set_active(false);
}

bool UILuckyWheelReward::IsOpen() const {
    return object().active_in_hierarchy();
}

}  // namespace gb
